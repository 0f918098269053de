#pragma once

#include "data/models/projects/deadline_reminder.h"
#include "l10n/app_localizations.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/dashboard/reminders/reminder_card.h"
#include "presentation/features/dashboard/reminders/reminders_provider.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QWidget>

class HolderArea;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The three tabs of the reminders page.
enum class RemindersTabKind { Today, Pending, All };

/// What a tab asks for under the page's filters: Today ignores both, Pending the status.
RemindersFilter remindersTabFilter(
    RemindersTabKind kind, const QString &status, const QString &type);

/// One tab: its reminders, by day except on Today, which keeps only today's.
class RemindersTab : public QWidget {
    Q_OBJECT
public:
    RemindersTab(state::Scope &scope, RemindersTabKind kind, QWidget *parent = nullptr);

    void setFilter(const QString &status, const QString &type);

signals:
    void reminderActivated(const DeadlineReminder &reminder);
    void actionChosen(const DeadlineReminder &reminder, ReminderAction action);
    void retryRequested();

private:
    void render(const state::AsyncValue<QList<DeadlineReminder>> &reminders);
    /// The reminders the tab lists: today's alone on the today tab.
    [[nodiscard]] QList<DeadlineReminder> shownOf(QList<DeadlineReminder> reminders) const;
    QWidget *buildList(const QList<DeadlineReminder> &reminders);
    [[nodiscard]] EmptyStateOptions emptyOptions() const;
    ReminderCard *card(const DeadlineReminder &reminder, QWidget *parent);

    state::Scope &_scope;
    RemindersTabKind _kind;
    AppLocalizations _l10n;
    state::Subscription _reminders;
    HolderArea *_area;
};
