/*
 * Provides a shared badge service, built without reading other providers and kept alive.
 */
#pragma once

#include "core/services/badge_service.h"

#include "state/providers.h"

#include <memory>

inline const auto badgeServiceProvider = state::provider(
    [](state::Ref &) { return std::make_shared<BadgeService>(); }, state::Lifetime::KeepAlive);
