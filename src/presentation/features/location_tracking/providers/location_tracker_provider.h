/*
 * Binds buildLocationTracker to a KeepAlive provider, so that readers of one container share the
 * same tracker.
 */
#pragma once

#include "presentation/features/location_tracking/providers/location_tracker.h"

#include "state/providers.h"

#include <memory>

std::shared_ptr<LocationTracker> buildLocationTracker(state::Ref &ref);

/// The one tracker of the run.
inline const auto locationTrackerProvider
    = state::provider(buildLocationTracker, state::Lifetime::KeepAlive);
