#pragma once

#include "core/errors/api_action_result.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace state {
class Container;
}

// The project schedule's batch steps, which answer their outcome instead of raising; every other
// change to an activity goes through `ActivityActionsNotifier`, which these call.

QCoro::Task<ApiActionResult> completeActivity(
    state::Container &scope, QString activityId, bool skipSignOff);
QCoro::Task<ApiActionResult> deleteActivities(state::Container &scope, QStringList activityIds);
