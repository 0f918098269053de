/*
 * Shares one KeptActivities, built around the store opener; the store itself opens on first use,
 * not here.
 */
#pragma once

#include "core/providers/platform_providers.h"
#include "data/repositories/calendar/kept_activities.h"

#include "state/providers.h"

#include <memory>

inline const auto keptActivitiesProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<KeptActivities>(ref.read(boxStoreOpenerProvider));
    },
    state::Lifetime::KeepAlive);
