#pragma once

#include "core/route_ids/route_id.h"

#include <QList>
#include <QString>

#include <utility>

class QWidget;

namespace router {
class Router;
}

/// The page of the record `id` at `route` as the route's builder makes it, told that it stands
/// in an embedded screen dialog (`embedded=1`) and given `query` besides; null where the router
/// has no such route.
QWidget *embeddedRoutePage(const router::Router &router, RouteId route, const QString &id,
    const QList<std::pair<QString, QString>> &query = {});
