#pragma once

#include "router/route.h"

#include <QString>

/// The screens of the route tables, by route name (the full path pattern for the few unnamed
/// routes). A feature registers its screen here; routes without one show the placeholder page.
class ScreenRegistry {
public:
    ScreenRegistry() = delete;

    static void registerScreen(const QString &routeKey, router::PageBuilder builder);
    static void unregisterScreen(const QString &routeKey);
    /// The registered screen of the route, else the placeholder page.
    static QWidget *build(const QString &routeKey, const router::RouteState &state);
};
