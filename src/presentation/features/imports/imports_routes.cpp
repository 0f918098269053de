/*
 * Builds the route table of the import pages, each entry pairing a route id with a factory that
 * makes its screen from the shared container and the route being opened.
 */
#include "presentation/features/imports/imports_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/imports/contacts/contact_import_preview_screen.h"
#include "presentation/features/imports/contacts/contact_import_screen.h"
#include "presentation/features/imports/csv/csv_import_screen.h"
#include "presentation/features/imports/history/import_history_screen.h"

namespace {

template <typename Screen> router::Route screenPage(RouteId id, state::Container *scope)
{
    return routes::page(
        id, [scope](const router::RouteState &route) { return new Screen(*scope, route); });
}

} // namespace

std::vector<router::Route> importsRoutes(state::Container &container)
{
    // The factories run after this function has returned, so they copy the container's address and
    // dereference it as each page is made.
    state::Container *scope = &container;
    return {
        screenPage<CsvImportScreen>(routeids::csvImport, scope),
        screenPage<ImportHistoryScreen>(routeids::importHistory, scope),
        screenPage<ContactImportScreen>(routeids::clientContactImport, scope),
        screenPage<ContactImportPreviewScreen>(routeids::clientContactImportPreview, scope),
    };
}
