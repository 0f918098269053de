/*
 * Builds the routes whose screens read their company from the address or need none. Each callback
 * runs when its page is built and hands the screen the shared container, plus an id taken from the
 * query or the path.
 */
#include "presentation/features/company/company_pages_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/route_query.h"
#include "presentation/features/company/screens/files/company_files_screen.h"
#include "presentation/features/company/screens/profile/company_profile_screen.h"
#include "presentation/features/company/screens/widget/quote_widget_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> companyPagesRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::companyFiles,
            [scope](const router::RouteState &state) {
                // An address without companyId still opens the page: the screen then gets an empty
                // id.
                const auto companyId = queryValue(queryParametersOf(state.uri), u"companyId"_s);
                return new CompanyFilesScreen(*scope, companyId.value_or(QString()));
            }),
        routes::keyedPage(routeids::companyProfile,
            [scope](const router::RouteState &state) {
                // Here the id is a segment of the path, not a query parameter.
                return new CompanyProfileScreen(*scope, state.pathParameters.value(u"id"_s));
            }),
        routes::page(routeids::quoteWidget,
            [scope](const router::RouteState &) { return new QuoteWidgetScreen(*scope); }),
    };
}
