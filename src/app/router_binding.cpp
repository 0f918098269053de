#include "app/router_binding.h"

#include "app/pages_module_access.h"
#include "core/router/app_router.h"
#include "core/services/router_permissions_binding.h"
#include "pages/pages_module.h"
#include "presentation/common/session/router_session_binding.h"

void bindAppRouter(state::Container &container)
{
    bindRouterSessionToAuth(container);
    bindRouterPermissions(container);
    container.overrideWithValue(appRouteTableProvider, AppRouteTable(pagesModule().routes));
}
