/*
 * Builds the route tree of the catalog: one parent page with four child pages for a manufacturer's
 * lines, a line's items, the library and the price-list import. Each route holds a builder that
 * creates its screen from the state container and, where needed, from the path's `id`. The
 * children are gathered first and then attached to the parent, which is the one route returned.
 */
#include "presentation/features/catalog/catalog_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/catalog/catalog_route_ids.h"
#include "presentation/features/catalog/import/price_list_import_screen.h"
#include "presentation/features/catalog/items/line_items_screen.h"
#include "presentation/features/catalog/library/catalog_library_screen.h"
#include "presentation/features/catalog/lines/manufacturer_lines_screen.h"
#include "presentation/features/catalog/manage/catalog_manage_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> catalogRoutes(state::Container &container)
{
    // The builders run after this function has returned, so they copy this pointer instead of
    // capturing the local parameter by reference. The container must outlive the routes.
    state::Container *scope = &container;
    // Keyed by its query too: another `tab` opens the page again on that tab.
    router::Route manage = routes::keyedPage(
        routeids::catalog,
        [scope](const router::RouteState &route) -> QWidget * {
            return new CatalogManageScreen(
                *scope, catalogTabFromQuery(route.queryParameters.value(u"tab"_s)));
        },
        true);
    std::vector<router::Route> children;
    children.push_back(
        routes::keyedPage(pathBelow(routeids::catalog, routeids::catalogManufacturer), QString(),
            [scope](const router::RouteState &route) -> QWidget * {
                return new ManufacturerLinesScreen(*scope, route.pathParameters.value(u"id"_s));
            }));
    // The name travels in `extra`, not in the path. When `extra` holds anything but a QString, the
    // title is none and the screen opens with the id alone.
    children.push_back(routes::keyedPage(pathBelow(routeids::catalog, routeids::catalogLine),
        QString(), [scope](const router::RouteState &route) -> QWidget * {
            // The library hands over the line's name, which the company's lines may not hold.
            const std::optional<QString> title = route.extra.typeId() == QMetaType::QString
                ? std::optional(route.extra.toString())
                : std::nullopt;
            return new LineItemsScreen(*scope, route.pathParameters.value(u"id"_s), title);
        }));
    children.push_back(routes::keyedPage(pathBelow(routeids::catalog, routeids::catalogLibrary),
        QString(), [scope](const router::RouteState &) -> QWidget * {
            return new CatalogLibraryScreen(*scope);
        }));
    children.push_back(routes::keyedPage(pathBelow(routeids::catalog, routeids::catalogLineImport),
        QString(), [scope](const router::RouteState &route) -> QWidget * {
            return new PriceListImportScreen(*scope, route.pathParameters.value(u"id"_s));
        }));
    // Both are moved from here, so neither may be used after this line.
    return { routes::withChildren(std::move(manage), std::move(children)) };
}
