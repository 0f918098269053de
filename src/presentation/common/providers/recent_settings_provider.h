/*
 * Offers the RecentSettings notifier through a provider that is kept alive.
 */
#pragma once

#include "presentation/common/providers/recent_settings.h"

#include "state/providers.h"

inline const auto recentSettingsProvider
    = state::notifierProvider<RecentSettings>(state::Lifetime::KeepAlive);
