#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// Where the time picker starts for a stored "HH:mm[:ss]" time: 08:00 without one.
[[nodiscard]] QTime quickPickStartTime(const std::optional<QString> &scheduledTime);
// The first and last day the date picker offers for an activity on `initial`.
[[nodiscard]] std::pair<QDate, QDate> quickPickDateRange(QDate initial, QDate today);

// Moves the activity to another start time on its day (today without one), through the
// calendar's reschedule step; its change notice reloads the activity.
QCoro::Task<> quickPickActivityTime(
    QWidget *context, state::Container &scope, ScheduledActivity activity);
// Moves the activity to another day at its time.
QCoro::Task<> quickPickActivityDate(
    QWidget *context, state::Container &scope, ScheduledActivity activity);
// Removes the activity's confirmation and says so.
QCoro::Task<> toggleActivityConfirmation(
    QWidget *context, state::Container &scope, QString activityId);
