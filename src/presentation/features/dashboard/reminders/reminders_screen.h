#pragma once

#include "data/models/projects/deadline_reminder.h"
#include "l10n/app_localizations.h"
#include "presentation/features/dashboard/reminders/reminder_card.h"

#include <QList>
#include <QWidget>

class QStackedWidget;
class RemindersTab;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class TabBar;
} // namespace ui

/// The company's dated reminders in three tabs (today's, pending, all), filtered by status and
/// type; each opens its project or quote, and a pending one is edited, rescheduled, cancelled
/// or deleted.
class RemindersScreen : public QWidget {
    Q_OBJECT
public:
    explicit RemindersScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] QString statusFilter() const { return _status; }
    [[nodiscard]] QString typeFilter() const { return _type; }
    void setFilters(const QString &status, const QString &type);
    void runAction(const DeadlineReminder &reminder, ReminderAction action);

private:
    QWidget *buildHeader();
    void showFilters();
    void open(const DeadlineReminder &reminder);
    void reschedule(const DeadlineReminder &reminder);
    void confirmAndSend(const DeadlineReminder &reminder, ReminderAction action);

    state::Scope &_scope;
    AppLocalizations _l10n;
    QString _status;
    QString _type;
    ui::TabBar *_tabBar;
    QStackedWidget *_pages;
    QList<RemindersTab *> _tabs;
};
