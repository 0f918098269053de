#include "core/router/entry_routes.h"

#include "core/router/deferred_screen.h"
#include "core/router/route_kinds.h"
#include "core/router/route_query.h"

#include <QUrl>

using namespace Qt::StringLiterals;
using routes::alias;
using routes::redirecting;

namespace {

router::Route splash()
{
    router::Route route;
    route.path = u"/splash"_s;
    route.name = u"/splash"_s;
    route.builder = [](const router::RouteState &) { return makeLoadingPage(); };
    return route;
}

std::optional<QString> registerWithSameQuery(const router::RouteState &state)
{
    QUrl target = state.uri;
    target.setPath(u"/register"_s);
    return target.toString(QUrl::FullyEncoded);
}

std::optional<QString> projectLayout(const router::RouteState &state)
{
    const QString projectId = state.pathParameters.value(u"projectId"_s);
    return u"/layout?"_s + encodeQuery({ { u"projectId"_s, projectId } });
}

std::optional<QString> googleCalendarCallback(const router::RouteState &state)
{
    if (queryValue(queryParametersOf(state.uri), u"gcal_connected"_s) == u"1"_s)
        return u"/settings/google-calendar"_s;
    return u"/settings"_s;
}

} // namespace

std::vector<router::Route> buildEntryRoutes()
{
    return {
        splash(),
        alias(u"/login"_s, u"/auth/login"_s),
        alias(u"/signup"_s, u"/register"_s),
        alias(u"/sign-up"_s, u"/register"_s),
        redirecting(u"/auth/register"_s, {}, registerWithSameQuery),
        alias(u"/company"_s, u"/company/edit"_s),
        alias(u"/team"_s, u"/company/team"_s),
        alias(u"/catalog/manage"_s, u"/catalog"_s),
        alias(u"/facilities"_s, u"/settings/facilities"_s),
        alias(u"/reports"_s, u"/analytics"_s),
        alias(u"/integrations"_s, u"/settings"_s),
        alias(u"/settings/integrations"_s, u"/settings"_s),
        alias(u"/settings/client-reviews"_s, u"/client-reviews/settings"_s),
        redirecting(u"/projects/:projectId/layout"_s, {}, projectLayout),
        redirecting(u"/gcal-callback"_s, u"/gcal-callback"_s, googleCalendarCallback),
    };
}
