#pragma once

class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// The summary of a chip's activity and its quick actions: details, edit, reschedule, complete,
// the project, cancel and delete. Each closes the sheet first (cancel and delete once confirmed)
// and tells how it went through `screen`, while it is open.
void showWeekScheduleActions(
    QWidget *screen, state::Container &scope, const ScheduledActivity &activity);
