/*
 * Registers two workspace pages, each with a factory that creates a new screen every time it is
 * called.
 */
#include "presentation/features/integrations/quickbooks/quickbooks_log_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/integrations/quickbooks/export_queue/export_queue_screen.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_history_screen.h"

#include "state/container.h"

std::vector<router::Route> quickBooksLogRoutes(state::Container &container)
{
    // The lambdas copy this pointer, so they outlast the function's reference parameter, but not
    // the container itself.
    state::Container *scope = &container;
    return {
        routes::page(routeids::quickbooksExportQueue,
            [scope](const router::RouteState &) { return new ExportQueueScreen(*scope); }),
        routes::page(routeids::quickbooksSyncHistory,
            [scope](const router::RouteState &) { return new SyncHistoryScreen(*scope); }),
    };
}
