/*
 * Builds the router's table for quotes: the edit and create forms, the list with a quote's page
 * nested below it, and a project's quote versions. A route pairs a path with a builder that runs
 * when its page is opened, reads ids from the path and options from the query string, and hands
 * them to the screen with the shared container. Options missing from the query reach the screens
 * as absent values rather than empty strings.
 */
#include "presentation/features/quotes/quotes_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/common/navigation/edit_wrapper_page.h"
#include "presentation/features/quotes/quote_form/quote_edit_wrapper.h"
#include "presentation/features/quotes/quote_form/quote_form_screen.h"
#include "presentation/features/quotes/quote_list/quotes_list_screen.h"
#include "presentation/features/quotes/quote_page/decisions/auto_accept_guard.h"
#include "presentation/features/quotes/quote_page/quote_detail_screen.h"
#include "presentation/features/quotes/quote_versions/quote_versions_screen.h"

using namespace Qt::StringLiterals;
using routes::keyedPage;

namespace {

/// A new quote, for the project the query names.
router::PageBuilder quoteCreatePage(state::Container *scope)
{
    // The builder copies the pointer, so it stays usable after this function has returned.
    return [scope](const router::RouteState &state) {
        // A missing parameter reads as an empty string, which becomes nullopt below so that the
        // form never gets an empty project id.
        const QString projectId = state.queryParameters.value(u"projectId"_s);
        return new QuoteFormScreen(
            *scope, projectId.isEmpty() ? std::nullopt : std::optional(projectId), std::nullopt);
    };
}

/// The quotes list, for the project the query names, with the quote's page below it.
router::Route quotesRoute(state::Container *scope)
{
    router::Route detail = keyedPage(pathBelow(routeids::quotes, routeids::quoteDetail),
        routeids::quoteDetail.name.toString(), [scope](const router::RouteState &state) {
            const QString id = state.pathParameters.value(u"id"_s);
            // Only the exact value "1" turns the flag on; "true" or an absent parameter leaves it
            // off.
            const bool autoAccept = state.queryParameters.value(u"autoAccept"_s) == u"1"_s;
            // A guided accept opens the mark-as-accepted dialog again, once.
            if (autoAccept)
                clearAutoAcceptGuard(*scope, id);
            return new QuoteDetailScreen(*scope,
                { .id = id,
                    .embedded = state.queryParameters.value(u"embedded"_s) == u"1"_s,
                    .autoAccept = autoAccept });
        });
    const router::PageBuilder list = [scope](const router::RouteState &state) {
        // Turns an absent or empty parameter into nullopt, so the list can tell "no filter" from a
        // filter on some text.
        const auto query = [&state](const QString &key) {
            const QString value = state.queryParameters.value(key);
            return value.isEmpty() ? std::nullopt : std::optional(value);
        };
        return new QuotesListScreen(*scope,
            { .projectId = query(u"projectId"_s),
                .clientName = query(u"clientName"_s),
                .projectTitle = query(u"projectTitle"_s) });
    };
    return routes::withChildren(keyedPage(routeids::quotes, list, true), { std::move(detail) });
}

} // namespace

std::vector<router::Route> quotesRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        keyedPage(routeids::quoteEdit, editWrapperPage<QuoteEditWrapper>(scope)),
        keyedPage(routeids::quoteCreate, quoteCreatePage(scope), true),
        quotesRoute(scope),
        keyedPage(routeids::projectQuoteVersions,
            [scope](const router::RouteState &state) {
                return new QuoteVersionsScreen(*scope, state.pathParameters.value(u"id"_s));
            }),
    };
}
