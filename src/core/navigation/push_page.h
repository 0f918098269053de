#pragma once

#include <QString>
#include <QVariant>

namespace router {
class Router;
}

/// Puts the location's page on top of the router's stack when nobody waits for the result it is
/// popped with. The wait belongs to the router, which ends it when it goes.
void pushPage(router::Router &router, const QString &location, const QVariant &extra = {});
