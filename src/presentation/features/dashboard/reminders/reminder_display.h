#pragma once

#include "data/models/projects/deadline_reminder.h"

#include <QDate>
#include <QList>
#include <QRgb>
#include <QString>

class AppLocalizations;

QString reminderTypeIconName(ReminderType type);
QRgb reminderTypeColor(ReminderType type);
QRgb reminderStatusColor(ReminderStatus status);
/// A type or status by the value the backend stores ("deadline_approaching").
QString reminderTypeWire(ReminderType type);
QString reminderStatusWire(ReminderStatus status);

/// The day a reminder is for, in local time.
QDate reminderDay(const DeadlineReminder &reminder);

/// The reminders of one day, in the order received.
struct ReminderDay {
    QDate day;
    QList<DeadlineReminder> reminders;
};

/// The reminders by day, earliest first.
QList<ReminderDay> groupRemindersByDay(const QList<DeadlineReminder> &reminders);

struct ReminderDayHeading {
    QString text;
    QRgb color;
    bool operator==(const ReminderDayHeading &) const = default;
};

/// The heading of a day: today, tomorrow, yesterday, or its date, marked overdue when earlier.
ReminderDayHeading reminderDayHeading(QDate day, QDate today, const AppLocalizations &l10n);
