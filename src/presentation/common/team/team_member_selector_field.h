#pragma once

#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QWidget>

#include <functional>
#include <optional>

class AppDropdownField;

/// The field that picks one active member of a company's team by user id. The owner keeps the
/// value: a pick is reported through `onChanged`, and the owner hands it back with `setArgs`.
class TeamMemberSelectorField : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString companyId;
        std::optional<QString> selectedUserId;
        /// The chosen user id, or none for "Unassigned".
        std::function<void(const std::optional<QString> &)> onChanged;
        bool allowUnassigned = false;
        std::optional<QString> label;
        bool showRole = false;
        std::optional<QString> excludeUserId;
    };

    TeamMemberSelectorField(
        state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    void setArgs(Args args);
    /// Shows `userId` as chosen (none: "Unassigned"), as when the owner's value changed without a
    /// pick.
    void setSelectedUserId(const std::optional<QString> &userId);
    /// The dropdown while the members are shown; null while loading, failed or empty.
    [[nodiscard]] AppDropdownField *dropdown() const { return _dropdown; }

private:
    void watchMembers();
    void render();
    /// The failed read's line with its retry, which reads the team again.
    QWidget *failedRow();
    void showContent(QWidget *content);

    state::Scope &_scope;
    AppLocalizations _l10n;
    Args _args;
    state::Subscription _members;
    QWidget *_content = nullptr;
    AppDropdownField *_dropdown = nullptr;
    bool _hiddenWhenEmpty = false;
};
