/*
 * Runs the search for the sample kitchen in a coroutine and then picks the page to open. A failed
 * search and an empty one both leave the id unset, so they share the fallback branch.
 */
#include "presentation/features/dashboard/notices/demo_kitchen.h"

#include "core/errors/failure_log.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "presentation/features/dashboard/notices/demo_kitchen_holder.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"

#include "router/router.h"
#include "state/container.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

void openDemoKitchen(QWidget *from, state::Scope &scope)
{
    // The widget can be destroyed while the search is suspended, so the coroutine holds a guarded
    // pointer that turns null.
    const QPointer<QWidget> view(from);
    const auto finder = scope.notifier(demoKitchenHolderProvider);
    runForOwner(from, [view, finder]() -> QCoro::Task<void> {
        std::optional<QString> kitchen;
        try {
            auto finding = finder->kitchenId();
            kitchen = co_await std::move(finding);
        } catch (...) {
            // The failure ends here, and the user still gets a page.
            logIgnoredFailure(u"finding the demo kitchen"_s, std::current_exception());
        }
        // Must come after the wait and before the first use of the view.
        if (!view)
            co_return;
        if (kitchen) {
            openFromDashboard(view, locationOf(routeids::projectDetail, { { u"id"_s, *kitchen } }));
        } else if (router::Router *router = routerOf(view)) {
            router->go(locationOf(routeids::projects));
        }
    });
}
