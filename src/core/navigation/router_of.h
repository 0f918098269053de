#pragma once

class QWidget;

namespace router {
class Router;
}

/// Lets the pages shown by `router` find it: every router of the application is attached once
/// it is made (the main router and each workspace tab's).
void attachRouter(router::Router &router);

/// The router whose view holds the widget, or null when none does.
router::Router *routerOf(const QWidget *widget);
