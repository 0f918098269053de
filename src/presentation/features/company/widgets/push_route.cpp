/*
 * Finds the page's router and hands a coroutine that awaits its push to runForOwner, with the page
 * as the owner.
 */
#include "presentation/features/company/widgets/push_route.h"

#include "core/navigation/router_of.h"
#include "core/tasks/run_for_owner.h"

#include "router/router.h"

#include <QWidget>

void pushRouteFrom(QWidget *page, const QString &location)
{
    router::Router *router = routerOf(page);
    if (!router)
        return;
    runForOwner(page, [router, location]() -> QCoro::Task<> { co_await router->push(location); });
}
