#pragma once

#include "presentation/features/calendar/route_info/activity_route_info.h"

#include "state/providers.h"

QCoro::Task<std::optional<ActivityRouteInfo>> buildActivityRouteInfo(
    state::Ref &ref, ActivityRouteInfoParams params);

/// The route information of one activity, worked out again when the company record or the
/// day's activities change; discarded once the activity's page is gone.
inline const auto activityRouteInfoProvider
    = state::futureProviderFamily<ActivityRouteInfoParams>(buildActivityRouteInfo);
