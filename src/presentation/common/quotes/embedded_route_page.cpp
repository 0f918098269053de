/*
 * Builds a route's page without navigating: it finds the route by name in the router's tree, makes
 * up a RouteState by hand and passes that to the route's builder.
 */
#include "presentation/common/quotes/embedded_route_page.h"

#include "router/router.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Searches depth first, a route before its children. A match without a builder is passed over,
// though its children are still searched. The result points into the given routes.
const router::Route *routeNamed(const std::vector<router::Route> &routes, const QString &name)
{
    for (const router::Route &route : routes) {
        if (route.name == name && route.builder)
            return &route;
        if (const router::Route *below = routeNamed(route.routes, name))
            return below;
    }
    return nullptr;
}

} // namespace

QWidget *embeddedRoutePage(const router::Router &router, RouteId route, const QString &id,
    const QList<std::pair<QString, QString>> &query)
{
    const router::Route *found = routeNamed(router.routes(), route.name.toString());
    if (!found)
        return nullptr;
    router::RouteState state;
    state.name = found->name;
    state.fullPath = route.path.toString();
    state.matchedLocation = locationOf(route, { { u"id", id } });
    state.pathParameters = { { u"id"_s, id } };
    QUrlQuery items;
    items.addQueryItem(u"embedded"_s, u"1"_s);
    state.queryParameters = { { u"embedded"_s, u"1"_s } };
    // Each pair goes into both the address and the map, so a builder finds it in either:
    // autoAccept=1 gives the query embedded=1&autoAccept=1.
    for (const auto &[key, value] : query) {
        items.addQueryItem(key, value);
        state.queryParameters.insert(key, value);
    }
    QUrl uri(state.matchedLocation);
    uri.setQuery(items);
    state.uri = uri;
    return found->builder(state);
}
