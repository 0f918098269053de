#pragma once

#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

/// The chosen participants of an activity as removable chips over an "add participants" button
/// that opens the participant picker. The owner keeps the ids: every change is reported through
/// `onChanged` with the whole new list, and the owner hands it back with `setArgs`.
class ParticipantsSelectorField : public QWidget {
    Q_OBJECT
public:
    struct Args {
        /// The company whose team is listed; the signed-in company when absent.
        std::optional<QString> companyId;
        QList<int> selectedIds;
        std::function<void(const QList<int> &)> onChanged;
        std::optional<QString> label;
        std::optional<QString> helperText;
        std::optional<QString> activityType;
        /// Who keeps the ids, where it builds its fields anew while the picker is open (on a
        /// change of the team the picker read, say): the picker's answer reaches `onChanged`
        /// while the owner lives, not only while this field does. The field itself when absent.
        QPointer<QWidget> owner;
    };

    ParticipantsSelectorField(
        state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    void setArgs(Args args);
    /// Opens the picker as the add button does.
    void openPicker();

private:
    void watchMembers();
    void render();
    [[nodiscard]] QString companyId() const;
    QWidget *chips(const QList<TeamMember> &members);
    QWidget *addButton();
    void report(const QList<int> &ids);

    state::Scope &_scope;
    AppLocalizations _l10n;
    Args _args;
    QString _watchedCompany;
    state::Subscription _company;
    state::Subscription _members;
    QWidget *_content = nullptr;
};
