/*
 * Builds the entries of the route tables from paths or route ids. The id overloads turn the id
 * into strings and hand over to the string overloads, and the keyed and nested kinds start from a
 * plain entry and set one more field. Builders and redirects are moved into the entry, which then
 * owns them.
 */
#include "core/router/route_kinds.h"

#include "core/router/route_page_key.h"

namespace routes {

router::Route page(QString path, QString name, router::PageBuilder builder)
{
    router::Route route;
    route.path = std::move(path);
    route.name = std::move(name);
    route.builder = std::move(builder);
    return route;
}

router::Route page(RouteId id, router::PageBuilder builder)
{
    return page(id.path.toString(), id.name.toString(), std::move(builder));
}

router::Route named(QString path, router::PageBuilder builder)
{
    // The path is needed twice, so it is copied for both arguments and only the builder is moved.
    return page(path, path, std::move(builder));
}

router::Route keyedPage(QString path, QString name, router::PageBuilder builder, bool withQuery)
{
    router::Route route = page(std::move(path), std::move(name), std::move(builder));
    // The flag is captured by value because the key function runs during later navigations, long
    // after this call has returned.
    route.pageKey
        = [withQuery](const router::RouteState &state) { return routePageKey(state, withQuery); };
    return route;
}

router::Route keyedPage(RouteId id, router::PageBuilder builder, bool withQuery)
{
    return keyedPage(id.path.toString(), id.name.toString(), std::move(builder), withQuery);
}

router::Route alias(QString path, QString target)
{
    router::Route route;
    route.path = std::move(path);
    // An alias has neither name nor builder. The target is copied into the closure, so it outlives
    // the argument.
    route.redirect = [target](const router::RouteState &) { return std::optional(target); };
    return route;
}

router::Route alias(RouteId from, RouteId target)
{
    return alias(from.path.toString(), locationOf(target));
}

router::Route redirecting(QString path, QString name, router::Redirect redirect)
{
    router::Route route;
    route.path = std::move(path);
    route.name = std::move(name);
    route.redirect = std::move(redirect);
    return route;
}

router::Route redirecting(RouteId id, router::Redirect redirect)
{
    return redirecting(id.path.toString(), id.name.toString(), std::move(redirect));
}

router::Route guarded(router::Route route, router::Redirect guard)
{
    // This replaces a redirect the entry already has: guarding an alias would drop its target.
    route.redirect = std::move(guard);
    return route;
}

router::Route withChildren(router::Route route, std::vector<router::Route> children)
{
    route.routes = std::move(children);
    return route;
}

} // namespace routes
