#pragma once

#include "presentation/common/feedback/run_action.h"

#include <qcoro/qcorotask.h>

#include <functional>

class ActivityActionsNotifier;
class QString;
class QWidget;
namespace state {
class Container;
}

/// One change to an activity started from `owner`, through `runAction`: `write` gets the
/// activity actions, kept until the write has ended; a failure shows the one failure text.
void runActivityAction(QWidget *owner, state::Container &scope,
    std::function<QCoro::Task<>(ActivityActionsNotifier &)> write, ActionReplies replies = {});

/// Whether a field step of `activityId` waits on this computer to be sent.
bool fieldStepWaits(state::Container &scope, const QString &activityId);

/// Tells the user how a field step of `activityId` that went through stands: `done` when the
/// backend carried it out (nothing when empty), the queue's notice when it waits on this
/// computer to be sent.
void showFieldStepOutcome(
    QWidget *owner, state::Container &scope, const QString &activityId, const QString &done);
