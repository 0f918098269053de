#include "core/router/app_routes.h"

#include "core/router/deferred_screen.h"
#include "core/router/route_kinds.h"
#include "core/router/route_query.h"
#include "core/router/workspace_shell.h"

#include <QUrl>

using namespace Qt::StringLiterals;
using routes::alias;
using routes::keyedPage;
using routes::page;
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

router::Route workspaceShell(OperatorCheck isOperator)
{
    router::Route shell;
    shell.shell = [](const router::RouteState &, QWidget *navigator) -> QWidget * {
        return new WorkspaceShell(navigator);
    };
    shell.routes = buildWorkspaceRoutesFirst();
    for (router::Route &route : buildWorkspaceRoutesSecond(std::move(isOperator)))
        shell.routes.push_back(std::move(route));
    return shell;
}

} // namespace

std::vector<router::Route> buildEntryRoutes()
{
    return {
        splash(),
        page(u"/location-permission"_s, u"/location-permission"_s, u"location_permission_lib"_s),
        page(u"/notification-permission"_s, u"/notification-permission"_s,
            u"notification_permission_lib"_s),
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
        page(u"/auth/login"_s, u"/auth/login"_s),
        page(u"/register"_s, u"/register"_s),
        keyedPage(u"/reset-password/:token"_s, u"/reset-password"_s, {}),
        page(u"/complete-name"_s, u"/complete-name"_s),
        page(u"/user-type"_s, u"/user-type"_s),
        page(u"/initial-preferences"_s, u"/initial-preferences"_s, u"initial_preferences_lib"_s),
        page(u"/fabricator-onboarding"_s, u"/fabricator-onboarding"_s,
            u"fabricator_onboarding_lib"_s),
        page(u"/email-verification"_s, u"/email-verification"_s),
        page(u"/auth/callback"_s, u"/auth/callback"_s),
        page(u"/auth/social-callback"_s, u"/auth/social-callback"_s),
        redirecting(u"/gcal-callback"_s, u"/gcal-callback"_s, googleCalendarCallback),
        keyedPage(u"/invite/:token"_s, u"/invite"_s, u"accept_invitation_lib"_s),
    };
}

std::vector<router::Route> buildAppRoutes(OperatorCheck isOperator)
{
    std::vector<router::Route> table = buildEntryRoutes();
    table.push_back(workspaceShell(std::move(isOperator)));
    return table;
}
