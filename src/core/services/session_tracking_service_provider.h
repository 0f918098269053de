#pragma once

#include "core/services/session_tracking_service.h"

#include "state/providers.h"

#include <memory>

std::shared_ptr<SessionTrackingService> buildSessionTrackingService(state::Ref &ref);

inline const auto sessionTrackingServiceProvider
    = state::provider(buildSessionTrackingService, state::Lifetime::KeepAlive);
