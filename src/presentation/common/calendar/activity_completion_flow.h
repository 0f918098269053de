#pragma once

#include <qcoro/qcorotask.h>

class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// Collects what the activity's kind asks first (an install's sign-off, a repair's photos and
// notes), asks whether everything went well, then completes the activity and says how it went.
// True only when the completion was sent and accepted; nothing is sent once `context` is gone.
QCoro::Task<bool> runActivityCompletionFlow(
    ScheduledActivity activity, QWidget *context, state::Container &scope);
