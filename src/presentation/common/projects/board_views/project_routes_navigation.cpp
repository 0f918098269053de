/*
 * Builds project locations from route ids and pushes a location on the router found from a widget.
 */
#include "presentation/common/projects/board_views/project_routes_navigation.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"

#include "router/router.h"

#include <QPointer>
#include <QWidget>

QString projectDetailLocation(const QString &projectId)
{
    return locationOf(routeids::projectDetail, { { u"id", projectId } });
}

QString projectEditLocation(const QString &projectId)
{
    return locationOf(routeids::projectEdit, { { u"id", projectId } });
}

void pushLocation(QWidget *from, const QString &location)
{
    const QPointer<router::Router> router = routerOf(from);
    if (!router)
        return;
    // The router, not `from`, owns the task, and the location is captured by value because the
    // caller's reference may end before the push does.
    runForOwner(router, [router, location]() -> QCoro::Task<> { co_await router->push(location); });
}
