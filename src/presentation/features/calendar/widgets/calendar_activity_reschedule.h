#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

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
