#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// What became of a reschedule or an update: done, refused with the calendar's warnings, or
// failed with the backend's words when it gave any.
struct UpdateActivityResult {
    bool success = false;
    bool calendarWarning = false;
    QStringList warnings;
    std::optional<QString> message;
};

// The outcome of a failed write: a 422 flagged `calendar_warning` gives its warning lines (every
// list of its `errors`, else its `message`).
[[nodiscard]] UpdateActivityResult updateResultOf(const std::exception_ptr &failure);

// Every move of an activity on the calendar: the cascade offer, the reason when the company
// requires one, the reschedule, and a forced retry after calendar warnings the user accepts.
// Nothing moves on screen before the refreshed calendar arrives.
QCoro::Task<> applyCalendarActivityReschedule(QWidget *context, state::Container &scope,
    ScheduledActivity activity, QDate newDate, std::optional<QString> newTime = std::nullopt,
    bool clearTime = false);

// Saves a new length after a resize of `deltaMinutes`, snapped to 15 minutes; nothing is sent
// when the snapped length is unchanged.
QCoro::Task<> saveActivityLength(QWidget *context, state::Container &scope, QString activityId,
    int oldMinutes, int deltaMinutes);

// The length a resize gives: snapped to 15 minutes, 15 minutes to a day.
[[nodiscard]] int resizedLength(int oldMinutes, int deltaMinutes);
