#include "presentation/features/integrations/quickbooks_sync_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/integrations/quickbooks/sync_preview/quickbooks_sync_preview_screen.h"
#include "presentation/features/integrations/quickbooks/sync_settings/quickbooks_settings_screen.h"

std::vector<router::Route> quickBooksSyncRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::quickbooksSettings,
            [scope](const router::RouteState &) { return new QuickBooksSettingsScreen(*scope); }),
        routes::page(routeids::quickbooksSyncPreview,
            [scope](
                const router::RouteState &) { return new QuickBooksSyncPreviewScreen(*scope); }),
    };
}
