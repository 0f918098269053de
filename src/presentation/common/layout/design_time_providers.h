#pragma once

#include "data/models/team/design_time.h"
#include "presentation/common/layout/design_time_queue.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

std::shared_ptr<DesignTimeQueue> buildDesignTimeQueue(state::Ref &ref);
QCoro::Task<DesignTimeReport> loadProjectDesignTime(state::Ref &ref, QString projectId);

/// The one queue of measured windows for the run, rebuilt when the session changes.
inline const auto designTimeQueueProvider
    = state::provider(buildDesignTimeQueue, state::Lifetime::KeepAlive);
/// One project's design time: the signed-in user's own, or the team's for who may see it.
inline const auto projectDesignTimeProvider
    = state::futureProviderFamily<QString>(loadProjectDesignTime);
