#pragma once

#include "data/models/identity/permission_catalog.h"
#include "data/models/team/team_member.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

/// The role card of the member form: the five built-in roles a member can be given, the
/// company's custom roles, and a retry when the catalogue did not load. It only shows the
/// form's choice and tells what was clicked.
class MemberRoleSection : public QWidget {
    Q_OBJECT
public:
    struct Shown {
        TeamRole role = TeamRole::Member;
        std::optional<QString> customRoleKey;
        std::optional<PermissionCatalog> catalog;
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
