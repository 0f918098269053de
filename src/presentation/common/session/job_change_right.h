#pragma once

namespace state {
class Container;
using Scope = Container;
} // namespace state

struct ScheduledActivity;

/// Whether the signed-in member may change the job itself (complete, cancel, reopen, confirm):
/// a job he is assigned to or takes part in, or any job with the right to edit the calendar.
bool signedInMayChangeJob(state::Scope &scope, const ScheduledActivity &activity);
