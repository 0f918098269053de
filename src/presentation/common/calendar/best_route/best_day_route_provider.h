#pragma once

#include "presentation/common/calendar/best_route/best_day_route.h"

#include "state/providers.h"

QCoro::Task<BestDayRoute> buildBestDayRoute(state::Ref &ref, BestRouteParams params);

/// The best route of one day, worked out again when the day's activities or Google Calendar
/// events change; discarded once nobody shows it.
inline const auto bestDayRouteProvider
    = state::futureProviderFamily<BestRouteParams>(buildBestDayRoute);
