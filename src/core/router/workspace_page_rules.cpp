/*
 * Wraps page entries and builders with conditions checked while navigating. A guard returns
 * nothing to let the navigation go on, or the location to send the user to instead.
 */
#include "core/router/workspace_page_rules.h"

#include "core/navigation/first_kitchen_request.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_arguments.h"
#include "core/router/route_kinds.h"

using namespace Qt::StringLiterals;

namespace pagerules {

std::optional<QString> punchListNeedsProject(const router::RouteState &state)
{
    if (state.queryParameters.contains(u"projectId"_s))
        return std::nullopt;
    return locationOf(routeids::projectsKanban);
}

// Only a caller inside the application can hand a facility over; the facility record registers
// its type under this name.
std::optional<QString> serviceAreasNeedFacility(const router::RouteState &state)
{
    // QByteArrayView makes this a comparison of characters; two plain C strings would be compared
    // by address.
    if (state.extra.isValid() && state.extra.metaType().name() == QByteArrayView("Facility"))
        return std::nullopt;
    return locationOf(routeids::facilitySettings);
}

router::Route chargeRequestPage(router::Route route)
{
    route = routes::guarded(
        std::move(route), [](const router::RouteState &state) -> std::optional<QString> {
            if (isChargeRequestComplete(state.uri))
                return std::nullopt;
            return locationOf(routeids::payments);
        });
    // The whole address is the key, so two requests that differ only in amount are separate pages.
    route.pageKey
        = [](const router::RouteState &state) { return state.uri.toString(QUrl::FullyEncoded); };
    return route;
}

router::Route operatorsOnly(router::Route route, OperatorCheck isOperator)
{
    return routes::guarded(
        std::move(route), [isOperator](const router::RouteState &) -> std::optional<QString> {
            // The check is called at each redirect, not when the table is built, so a change of
            // role takes effect. An empty check admits nobody.
            if (isOperator && isOperator())
                return std::nullopt;
            return locationOf(routeids::dashboard);
        });
}

router::PageBuilder startingFirstKitchen(router::PageBuilder screen)
{
    return [screen](const router::RouteState &state) {
        // The request is raised before the screen is built, so the new screen can already find it.
        if (state.queryParameters.value(u"start"_s) == u"kitchen"_s)
            raiseFirstKitchenRequest();
        return screen(state);
    };
}

} // namespace pagerules
