#include "presentation/features/dashboard/notices/demo_kitchen.h"

#include "core/errors/failure_log.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"

#include "router/router.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QString>> findDemoKitchenId(CrmRepository &repository)
{
    const QList<Project> found
        = co_await repository.getProjects({ .perPage = 1, .search = u"Sage Shaker"_s });
    if (found.isEmpty())
        co_return std::nullopt;
    co_return found.first().id;
}

void openDemoKitchen(QWidget *from, state::Scope &scope)
{
    const QPointer<QWidget> view(from);
    const auto repository = scope.read(crmRepositoryProvider);
    runForOwner(from, [view, repository]() -> QCoro::Task<void> {
        std::optional<QString> kitchen;
        try {
            kitchen = co_await findDemoKitchenId(*repository);
        } catch (...) {
            logIgnoredFailure(u"finding the demo kitchen"_s, std::current_exception());
        }
        if (!view)
            co_return;
        if (kitchen) {
            openFromDashboard(view, locationOf(routeids::projectDetail, { { u"id"_s, *kitchen } }));
        } else if (router::Router *router = routerOf(view)) {
            router->go(locationOf(routeids::projects));
        }
    });
}
