#include "app/router_binding.h"

#include "app/pages_module_access.h"
#include "core/router/app_router.h"
#include "core/services/router_permissions_binding.h"
#include "pages/pages_module.h"
#include "presentation/common/session/router_session_binding.h"
#include "presentation/common/sign_in/sign_in_routes.h"

#include <memory>

void bindAppRouter(state::Container &container)
{
    bindRouterSessionToAuth(container);
    bindRouterPermissions(container);
    container.overrideWithValue(appFirstRouteTableProvider, AppRouteTable(firstAppRoutes));
    // Every router's table (the main one's, each workspace tab's) comes from the module; the
    // features' pieces the shared views open are bound once, before the first of their pages.
    auto bound = std::make_shared<bool>(false);
    container.overrideWithValue(appRouteTableProvider,
        AppRouteTable([&container, bound](state::Container &scope, OperatorCheck isOperator) {
            if (!std::exchange(*bound, true))
                pagesModule().bind(container);
            return pagesModule().routes(scope, std::move(isOperator));
        }));
}
