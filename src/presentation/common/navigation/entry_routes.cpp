/*
 * Lists the entry routes: a splash page and paths that lead elsewhere. Where the target is fixed,
 * an alias names it; where it depends on the request, a redirect function works it out from the
 * route state. The container is held by reference in the splash builder and the calendar redirect,
 * so it must outlive the routes.
 */
#include "presentation/common/navigation/entry_routes.h"

#include "core/route_ids/entry_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/route_query.h"
#include "presentation/common/calendar/google_calendar_providers.h"
#include "presentation/common/session/session_start_page.h"

#include "state/container.h"

#include <QUrl>

using namespace Qt::StringLiterals;
using routes::alias;
using routes::redirecting;

namespace {

std::optional<QString> registerWithSameQuery(const router::RouteState &state)
{
    // Only the path is swapped, so a query such as "?x=1" arrives at the sign-up page unchanged,
    // still in encoded form.
    QUrl target = state.uri;
    target.setPath(locationOf(routeids::signUp));
    return target.toString(QUrl::FullyEncoded);
}

std::optional<QString> projectLayout(const router::RouteState &state)
{
    // The id moves from the path into the query: a path whose `projectId` is 7 leads to the layout
    // page with "projectId=7".
    const QString projectId = state.pathParameters.value(u"projectId"_s);
    return locationOf(routeids::layout) + u'?' + encodeQuery({ { u"projectId"_s, projectId } });
}

router::Redirect googleCalendarCallback(state::Container &container)
{
    // Run when the route is visited, not when the table is built, so the providers are invalidated
    // at the return from the browser.
    return [&container](const router::RouteState &state) -> std::optional<QString> {
        // Anything but exactly "1", a missing value included, counts as not connected and leads to
        // the general settings, with the providers left as they are.
        if (queryValue(queryParametersOf(state.uri), u"gcal_connected"_s) != u"1"_s)
            return locationOf(routeids::settings);
        // Kept: the account was added in the browser, where no change notice reaches; the page
        // may still be shown from before the sign-in, kept as it was by the router.
        container.invalidate(googleCalendarStatusProvider);
        container.invalidate(googleCalendarsProvider);
        return locationOf(routeids::googleCalendarSettings);
    };
}

} // namespace

router::Route splashRoute(state::Container &container)
{
    // The page is made anew at each call of the builder and reads the session through the
    // container.
    return routes::page(routeids::splash,
        [&container](const router::RouteState &) { return new SessionStartPage(container); });
}

std::vector<router::Route> buildEntryRoutes(state::Container &container)
{
    // Old paths that need nothing from the request are aliases. The old register path, the project
    // layout and the calendar callback use functions, because they read the query or a path
    // parameter.
    return {
        splashRoute(container),
        alias(routeids::oldLogin, routeids::login),
        alias(routeids::oldSignUp, routeids::signUp),
        alias(routeids::oldSignUpHyphenated, routeids::signUp),
        redirecting(routeids::oldRegister, registerWithSameQuery),
        alias(routeids::oldCompany, routeids::companyEdit),
        alias(routeids::oldTeam, routeids::companyTeam),
        alias(routeids::oldCatalogManage, routeids::catalog),
        alias(routeids::oldFacilities, routeids::facilitySettings),
        alias(routeids::oldReports, routeids::analytics),
        alias(routeids::oldIntegrations, routeids::settings),
        alias(routeids::oldSettingsIntegrations, routeids::settings),
        alias(routeids::oldClientReviewSettings, routeids::clientReviewSettings),
        redirecting(routeids::oldProjectLayout, projectLayout),
        redirecting(routeids::googleCalendarCallback, googleCalendarCallback(container)),
    };
}
