#pragma once

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// Collects what the activity's kind asks first (an install's sign-off, a repair's photos and
// notes, the customer's signature), asks whether everything went well, then completes the
// activity with the stage or follow-up task chosen there. True when the completion was sent and
// accepted, false when it was sent and refused, none when the flow stopped before sending (a step
// backed out, or `context` went away).
QCoro::Task<std::optional<bool>> runActivityCompletionFlow(
    ScheduledActivity activity, QWidget *context, state::Container &scope);
