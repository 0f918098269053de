/*
 * Offers the recent settings as one shared notifier with the keep-alive lifetime.
 */
#pragma once

#include "presentation/common/settings/recent_settings.h"

#include "state/providers.h"

inline const auto recentSettingsProvider
    = state::notifierProvider<RecentSettings>(state::Lifetime::KeepAlive);
