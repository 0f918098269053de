/*
 * Opens pages on the router found from a widget, either at once or in a coroutine that waits for
 * the page to close.
 */
#include "presentation/features/dashboard/parts/dashboard_navigation.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "presentation/common/projects/projects_board_provider.h"

#include "router/router.h"

#include <QPointer>
#include <QWidget>

void openFromDashboard(const QWidget *from, const QString &location)
{
    if (router::Router *router = routerOf(from))
        pushPage(*router, location);
}

void openNewProjectFromDashboard(QWidget *from, state::Scope &scope)
{
    const QPointer<router::Router> router = routerOf(from);
    if (!router)
        return;
    const QPointer<QWidget> self(from);
    // The scope is held by plain address and must outlive the wait; the widget and the router are
    // guarded pointers.
    runForOwner(from, [self, router, scope = &scope]() -> QCoro::Task<> {
        co_await router->push(locationOf(routeids::projectCreate));
        // Tested only after the wait, when the widget may be gone or hidden.
        if (self && self->isVisible())
            co_await invalidateProjectsKanbanCache(*scope, true);
    });
}
