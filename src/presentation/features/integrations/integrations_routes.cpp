/*
 * Makes the route table of the QuickBooks, CompanyCam and visualizer pages. Each entry ties a
 * route id to a lambda that builds the screen when its page is made, and the lambdas all share one
 * container pointer. The route state is ignored except on the QuickBooks hub, where the query is
 * parsed into the value the screen is given; that is also the one entry made with keyedPage
 * instead of page.
 */
#include "presentation/features/integrations/integrations_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/integrations/companycam/companycam_settings_screen.h"
#include "presentation/features/integrations/quickbooks/browse/quickbooks_browse_screen.h"
#include "presentation/features/integrations/quickbooks/export_queue/export_queue_screen.h"
#include "presentation/features/integrations/quickbooks/financial_dashboard/quickbooks_financial_dashboard_screen.h"
#include "presentation/features/integrations/quickbooks/hub/quickbooks_connect_screen.h"
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mappings_screen.h"
#include "presentation/features/integrations/quickbooks/pending/quickbooks_pending_changes_screen.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_history_screen.h"
#include "presentation/features/integrations/quickbooks/sync_preview/quickbooks_sync_preview_screen.h"
#include "presentation/features/integrations/quickbooks/sync_settings/quickbooks_settings_screen.h"
#include "presentation/features/integrations/quickbooks/tax_mapping/quickbooks_tax_mapping_screen.h"
#include "presentation/features/integrations/visualizer/visualizer_settings_screen.h"

std::vector<router::Route> integrationsRoutes(state::Container &container)
{
    // Copied by value into each lambda, since they run after this function has returned. They
    // dereference it without a null check, so the container has to exist whenever a page is made.
    state::Container *scope = &container;
    return {
        // Keyed with its query: each return from the sign-in is a page of its own, told once.
        routes::keyedPage(
            routeids::quickbooks,
            [scope](const router::RouteState &route) -> QWidget * {
                // The query is parsed anew for each page made, so the screen gets what its own
                // address carried. As the query is part of the page's key, two visits with
                // different queries have different keys and get a screen each. Were the query left
                // out of the key, the second visit could land on the first one's screen, and its
                // own return would go untold.
                return new QuickBooksConnectScreen(
                    *scope, QuickBooksReturn::fromQuery(route.queryParameters));
            },
            true),
        routes::page(routeids::quickbooksSettings,
            [scope](const router::RouteState &) { return new QuickBooksSettingsScreen(*scope); }),
        routes::page(routeids::quickbooksSyncPreview,
            [scope](
                const router::RouteState &) { return new QuickBooksSyncPreviewScreen(*scope); }),
        routes::page(routeids::quickbooksMappings,
            [scope](const router::RouteState &) { return new QuickBooksMappingsScreen(*scope); }),
        routes::page(routeids::quickbooksExportQueue,
            [scope](const router::RouteState &) { return new ExportQueueScreen(*scope); }),
        routes::page(routeids::quickbooksSyncHistory,
            [scope](const router::RouteState &) { return new SyncHistoryScreen(*scope); }),
        routes::page(routeids::quickbooksPending,
            [scope](
                const router::RouteState &) { return new QuickBooksPendingChangesScreen(*scope); }),
        routes::page(routeids::quickbooksBrowse,
            [scope](const router::RouteState &) { return new QuickBooksBrowseScreen(*scope); }),
        routes::page(routeids::quickbooksFinancialDashboard,
            [scope](const router::RouteState &) {
                return new QuickBooksFinancialDashboardScreen(*scope);
            }),
        routes::page(routeids::quickbooksTaxMapping,
            [scope](const router::RouteState &) { return new QuickBooksTaxMappingScreen(*scope); }),
        routes::page(routeids::companyCamSettings,
            [scope](const router::RouteState &) { return new CompanyCamSettingsScreen(*scope); }),
        routes::page(routeids::visualizerSettings,
            [scope](const router::RouteState &) { return new VisualizerSettingsScreen(*scope); }),
    };
}
