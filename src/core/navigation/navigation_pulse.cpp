/*
 * Follows the router's push, pop and replace notices, storing the new top before it signals, so
 * that listeners read the current route.
 */
#include "core/navigation/navigation_pulse.h"

namespace {

bool sameRoute(const router::RouteState &a, const router::RouteState &b)
{
    return a.pageKey == b.pageKey && a.uri == b.uri;
}

} // namespace

void NavigationPulse::didPush(const router::RouteState &route, const router::RouteState *)
{
    _top = route;
    emit changed();
}

void NavigationPulse::didPop(const router::RouteState &, const router::RouteState *previous)
{
    _top = previous ? std::optional(*previous) : std::nullopt;
    emit changed();
}

void NavigationPulse::didReplace(const router::RouteState &route, const router::RouteState &old)
{
    // A replacement below the top leaves the remembered route alone but is still announced.
    if (!_top || sameRoute(*_top, old))
        _top = route;
    emit changed();
}
