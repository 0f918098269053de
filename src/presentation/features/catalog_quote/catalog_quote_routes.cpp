/*
 * Builds the route of the catalog quote page and turns its address into the page's arguments. The
 * text parameters pass through catalogQuery, while a draft too large for an address travels in the
 * route's extra value.
 */
#include "presentation/features/catalog_quote/catalog_quote_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_arguments.h"
#include "core/router/route_kinds.h"
#include "core/router/route_query.h"
#include "presentation/features/catalog_quote/screens/catalog_quote_screen.h"

using namespace Qt::StringLiterals;

namespace {

// A parameter that is absent and one that is present but empty both read as none, so the screen
// need not test its ids for emptiness.
std::optional<QString> catalogQuery(const router::RouteState &route, const QString &key)
{
    const QString value = route.queryParameters.value(key);
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

} // namespace

std::vector<router::Route> catalogQuoteRoutes(state::Container &container)
{
    // The page builder keeps this pointer and uses it whenever a page is opened, so the container
    // must outlive the routes.
    state::Container *scope = &container;
    return {
        routes::keyedPage(
            routeids::catalogQuote,
            [scope](const router::RouteState &route) -> QWidget * {
                CatalogQuoteArgs args { .quoteId = catalogQuery(route, u"quoteId"_s),
                    .projectId = catalogQuery(route, u"projectId"_s),
                    .lineId = catalogQuery(route, u"lineId"_s),
                    .maker = catalogQuery(route, u"maker"_s),
                    .quick = route.queryParameters.value(u"quick"_s) == u"1"_s,
                    .quickFeet
                    = quickFeetFromQuery(queryParametersOf(route.uri)).value_or(QuickFeet {}) };
                // A saved quote wins over a draft passed along, because the screen loads that
                // quote's own boxes.
                if (!args.quoteId && route.extra.canConvert<layout::CatalogQuoteDraft>())
                    args.draft = route.extra.value<layout::CatalogQuoteDraft>();
                return new CatalogQuoteScreen(*scope, std::move(args));
            },
            true),
    };
}
