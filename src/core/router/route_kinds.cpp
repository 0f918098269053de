#include "core/router/route_kinds.h"

#include "core/router/deferred_screen.h"
#include "core/router/route_page_key.h"
#include "core/router/screen_parts.h"
#include "core/router/screen_registry.h"

namespace routes {

namespace {

router::PageBuilder screenBuilder(QString key, QString part)
{
    if (part.isEmpty())
        return [key](const router::RouteState &state) { return ScreenRegistry::build(key, state); };
    return [key, part](const router::RouteState &state) -> QWidget * {
        return new DeferredScreen([part] { return ScreenParts::load(part); },
            [key, state] { return ScreenRegistry::build(key, state); });
    };
}

} // namespace

router::Route page(QString path, QString name, QString part)
{
    router::Route route;
    route.builder = screenBuilder(name, std::move(part));
    route.path = std::move(path);
    route.name = std::move(name);
    return route;
}

router::Route named(QString path, QString part)
{
    return page(path, path, std::move(part));
}

router::Route unnamedPage(QString path, QString fullPattern, QString part)
{
    router::Route route;
    route.builder = screenBuilder(std::move(fullPattern), std::move(part));
    route.path = std::move(path);
    return route;
}

router::Route keyedPage(QString path, QString name, QString part, bool withQuery)
{
    router::Route route = page(std::move(path), std::move(name), std::move(part));
    route.pageKey
        = [withQuery](const router::RouteState &state) { return routePageKey(state, withQuery); };
    return route;
}

router::Route alias(QString path, QString target)
{
    router::Route route;
    route.path = std::move(path);
    route.redirect = [target](const router::RouteState &) { return std::optional(target); };
    return route;
}

router::Route redirecting(QString path, QString name, router::Redirect redirect)
{
    router::Route route;
    route.path = std::move(path);
    route.name = std::move(name);
    route.redirect = std::move(redirect);
    return route;
}

router::Route guarded(router::Route route, router::Redirect guard)
{
    route.redirect = std::move(guard);
    return route;
}

router::Route withChildren(router::Route route, std::vector<router::Route> children)
{
    route.routes = std::move(children);
    return route;
}

} // namespace routes
