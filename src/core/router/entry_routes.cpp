/*
 * Makes the splash route, which shows a loading page, and the paths that only send the user on to
 * another location. An alias has one fixed target; where the target is worked out from the
 * request, a redirecting route calls one of the functions here with the route state.
 */
#include "core/router/entry_routes.h"

#include "core/router/deferred_screen.h"
#include "core/router/entry_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/route_query.h"
#include "core/router/workspace_route_ids.h"

#include <QUrl>

using namespace Qt::StringLiterals;
using routes::alias;
using routes::redirecting;

namespace {

router::Route splash()
{
    return routes::page(
        routeids::splash, [](const router::RouteState &) { return makeLoadingPage(); });
}

std::optional<QString> registerWithSameQuery(const router::RouteState &state)
{
    // Copying the URI and changing only its path keeps the query: `/auth/register?a=1` becomes
    // `/register?a=1`. The fully encoded form leaves escaped characters escaped.
    QUrl target = state.uri;
    target.setPath(locationOf(routeids::signUp));
    return target.toString(QUrl::FullyEncoded);
}

std::optional<QString> projectLayout(const router::RouteState &state)
{
    // For `/projects/42/layout` the path parameter 42 moves into the query as `projectId`.
    const QString projectId = state.pathParameters.value(u"projectId"_s);
    return locationOf(routeids::layout) + u'?' + encodeQuery({ { u"projectId"_s, projectId } });
}

std::optional<QString> googleCalendarCallback(const router::RouteState &state)
{
    // Only the exact value 1 counts as connected; a missing parameter or another value leads to
    // the general settings.
    if (queryValue(queryParametersOf(state.uri), u"gcal_connected"_s) == u"1"_s)
        return locationOf(routeids::googleCalendarSettings);
    return locationOf(routeids::settings);
}

} // namespace

std::vector<router::Route> buildEntryRoutes()
{
    return {
        splash(),
        alias(u"/login"_s, locationOf(routeids::login)),
        alias(u"/signup"_s, locationOf(routeids::signUp)),
        alias(u"/sign-up"_s, locationOf(routeids::signUp)),
        redirecting(u"/auth/register"_s, {}, registerWithSameQuery),
        alias(u"/company"_s, locationOf(routeids::companyEdit)),
        alias(u"/team"_s, locationOf(routeids::companyTeam)),
        alias(u"/catalog/manage"_s, locationOf(routeids::catalog)),
        alias(u"/facilities"_s, locationOf(routeids::facilitySettings)),
        alias(u"/reports"_s, locationOf(routeids::analytics)),
        alias(u"/integrations"_s, locationOf(routeids::settings)),
        alias(u"/settings/integrations"_s, locationOf(routeids::settings)),
        alias(u"/settings/client-reviews"_s, locationOf(routeids::clientReviewSettings)),
        redirecting(u"/projects/:projectId/layout"_s, {}, projectLayout),
        redirecting(u"/gcal-callback"_s, u"/gcal-callback"_s, googleCalendarCallback),
    };
}
