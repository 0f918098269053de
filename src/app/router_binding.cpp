#include "app/router_binding.h"

#include "app/app_route_table.h"
#include "core/router/app_router.h"
#include "core/services/router_permissions_binding.h"
#include "presentation/common/session/router_session_binding.h"

void bindAppRouter(state::Container &container)
{
    bindRouterSessionToAuth(container);
    bindRouterPermissions(container);
    container.overrideWithValue(appRouteTableProvider, AppRouteTable(&buildAppRoutes));
}
