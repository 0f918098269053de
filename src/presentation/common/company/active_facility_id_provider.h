/*
 * Shares one `ActiveFacilityIdNotifier`, kept alive even while nothing watches it.
 */
#pragma once

#include "presentation/common/company/active_facility_id_notifier.h"

#include "state/providers.h"

inline const auto activeFacilityIdProvider
    = state::notifierProvider<ActiveFacilityIdNotifier>(state::Lifetime::KeepAlive);
