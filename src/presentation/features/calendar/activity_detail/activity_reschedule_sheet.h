#pragma once

#include "presentation/features/calendar/activity_detail/reschedule_sheet_rules.h"

#include <qcoro/qcorotask.h>

class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

/// The sheet in which the user moves `activity` (reschedule mode: day, optional time,
/// responsible, participants, the reason the company may require) or sets the day and times
/// agreed with the client and confirms it (confirmation mode). It saves, reports and closes by
/// itself; a refused save keeps it open with what was chosen. Answers once it has closed.
QCoro::Task<> showActivityRescheduleSheet(
    QWidget *context, state::Container &scope, ScheduledActivity activity, RescheduleMode mode);
