#pragma once

#include "data/models/projects/deadline_reminder.h"
#include "l10n/app_localizations.h"

#include <QFrame>

/// What a pending reminder's menu offers.
enum class ReminderAction { Edit, Reschedule, Cancel, Delete };

/// One reminder: its type's symbol, title, message, type, time and the record it is about. A
/// click opens the record; a pending reminder has a menu of actions, also on a right click.
class ReminderCard : public QFrame {
    Q_OBJECT
public:
    ReminderCard(const DeadlineReminder &reminder, bool showStatus, const AppLocalizations &l10n,
        QWidget *parent = nullptr);

    [[nodiscard]] const DeadlineReminder &reminder() const { return _reminder; }
    /// Opens the menu at the given point of the card; nothing for a reminder that is not pending.
    void openMenu(const QPoint &at);

signals:
    void activated(const DeadlineReminder &reminder);
    void actionChosen(const DeadlineReminder &reminder, ReminderAction action);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QWidget *buildBottomLine();

    DeadlineReminder _reminder;
    AppLocalizations _l10n;
};
