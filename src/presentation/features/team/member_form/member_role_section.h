#pragma once

#include "data/models/identity/permission_catalog.h"
#include "data/models/team/team_member.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

/// The role card of the member form: the owner's role, never given here, the built-in and
/// the company's custom roles the form offers, and a retry when the catalogue did not load. It
/// only shows the form's choice and tells what was clicked.
class MemberRoleSection : public QWidget {
    Q_OBJECT
public:
    struct Shown {
        TeamRole role = TeamRole::Member;
        std::optional<QString> customRoleKey;
        QList<TeamRole> roles;
        QList<RoleDef> customRoles;
        bool catalogFailed = false;
    };

    explicit MemberRoleSection(QWidget *parent = nullptr);
    void show(const Shown &shown);

signals:
    void roleChosen(TeamRole role);
    void customRoleChosen(const RoleDef &role);
    void editPermissionsRequested();
    void retryRequested();

private:
    QVBoxLayout *_cards;
};
