#pragma once

// The screen registry lives as long as the test program, while the screens registered into it
// hold the container of the test that registered them. A test that registers screens takes them
// back before its container goes, so that no later test builds a screen over a dead container.

#include "core/router/app_routes.h"
#include "core/router/screen_registry.h"

#include <QString>

#include <vector>

namespace routertest {

namespace detail {

inline QString fullPattern(const QString &parent, const QString &path)
{
    if (path.startsWith(u'/'))
        return path;
    if (parent.isEmpty() || parent == QStringLiteral("/"))
        return u'/' + path;
    return parent + u'/' + path;
}

inline void forgetScreensOf(const std::vector<router::Route> &routes, const QString &parent)
{
    for (const router::Route &route : routes) {
        const QString pattern = route.shell ? parent : fullPattern(parent, route.path);
        if (!route.name.isEmpty())
            ScreenRegistry::unregisterScreen(route.name);
        ScreenRegistry::unregisterScreen(pattern);
        forgetScreensOf(route.routes, pattern);
    }
}

} // namespace detail

/// Takes back the screen registered for every route of the application's table.
inline void forgetRegisteredScreens()
{
    detail::forgetScreensOf(buildAppRoutes({}), QString());
}

} // namespace routertest
