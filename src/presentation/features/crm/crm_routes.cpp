/*
 * Builds the routes for the pages of accounts, clients, projects, quotes, contracts and estimates.
 * The helpers return page builders that hold only the container's pointer; when a page opens, its
 * builder reads ids and options from the route state and creates the screen from them. Optional
 * query texts are passed on as absent when they are empty, so screens need not tell a missing key
 * from a blank one. crmRoutes() puts the entries together, with the client's and quote's pages
 * nested below their lists.
 */
#include "presentation/features/crm/crm_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/features/crm/accounts/accounts_routes.h"
#include "presentation/features/crm/contract_page/contract_detail_screen.h"
#include "presentation/features/crm/estimate_page/project_estimate_detail_screen.h"
#include "presentation/features/crm/project_page/project_detail_screen.h"
#include "presentation/features/crm/quote_page/quote_detail_screen.h"
#include "presentation/features/crm/screens/client_detail/client_detail_screen.h"
#include "presentation/features/crm/screens/client_files/client_files_screen.h"
#include "presentation/features/crm/screens/client_form/client_form_screen.h"
#include "presentation/features/crm/screens/clients_list/clients_list_screen.h"
#include "presentation/features/crm/screens/edit_wrappers/edit_wrappers.h"
#include "presentation/features/crm/screens/job_map_screen.h"
#include "presentation/features/crm/screens/project_form/project_form_screen.h"
#include "presentation/features/crm/screens/projects_kanban_screen.h"
#include "presentation/features/crm/screens/projects_list_screen.h"
#include "presentation/features/crm/screens/quotes/quote_form_screen.h"
#include "presentation/features/crm/screens/quotes/quote_versions_screen.h"
#include "presentation/features/crm/screens/quotes/quotes_list_screen.h"

using namespace Qt::StringLiterals;
using routes::keyedPage;

namespace {

// One builder serves the edit pages of accounts, clients, projects and quotes. A `Wrapper` must
// therefore have a constructor taking the container, the record's id and the route state, in this
// order; the id is the path's "id" part.
template <typename Wrapper> router::PageBuilder editWrapper(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        return new Wrapper(*scope, state.pathParameters.value(u"id"_s), state);
    };
}

/// The project list, for one client when the query names one.
router::PageBuilder projectsListPage(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        // A missing key reads as an empty text, so a location without "clientId" and one ending in
        // "clientId=" both give the list for all clients.
        const QString clientId = state.queryParameters.value(u"clientId"_s);
        return new ProjectsListScreen(
            *scope, clientId.isEmpty() ? std::nullopt : std::optional(clientId));
    };
}

/// A new quote, for the project the query names.
router::PageBuilder quoteCreatePage(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        const QString projectId = state.queryParameters.value(u"projectId"_s);
        // The project is optional: with none in the query the form opens without one.
        return new QuoteFormScreen(
            *scope, projectId.isEmpty() ? std::nullopt : std::optional(projectId), std::nullopt);
    };
}

/// A new client, linked to the account the query names.
router::PageBuilder clientCreatePage(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        // Holds `state` by reference, which is enough because it is called only while the builder
        // runs. It must not be handed on to the screen.
        const auto query = [&state](const QString &key) {
            const QString value = state.queryParameters.value(key);
            return value.isEmpty() ? std::nullopt : std::optional(value);
        };
        // The id and the name are read independently, so either can be present without the other.
        // Whoever links here with an account has to put both into the query.
        return new ClientFormScreen(
            *scope, { .accountId = query(u"accountId"_s), .accountName = query(u"accountName"_s) });
    };
}

/// A new project, for the client or account the query names; a caller asking to skip the next
/// steps receives the created project as the route's result.
router::PageBuilder projectCreatePage(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        const auto query = [&state](const QString &key) {
            const QString value = state.queryParameters.value(key);
            return value.isEmpty() ? std::nullopt : std::optional(value);
        };
        // The client and the account are passed on as found, and neither is preferred here if the
        // query names both. Only the exact text "true" skips the next steps; "1", "True" or a
        // missing key leave them in.
        ProjectFormArgs args { .clientId = query(u"clientId"_s),
            .accountId = query(u"accountId"_s),
            .skipNextSteps = state.queryParameters.value(u"skipNextSteps"_s) == u"true" };
        // The prefill travels as the route's extra object, not in the query. An extra that is
        // absent or can't be converted leaves the form's prefill at its default.
        if (state.extra.canConvert<ConciergePrefill>())
            args.prefill = state.extra.value<ConciergePrefill>();
        return new ProjectFormScreen(*scope, std::move(args));
    };
}

/// A project's page; the query may ask to open its team or client chat.
router::PageBuilder projectDetailPage(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        // Both chat flags follow the same rule as other switches in a query: nothing but the exact
        // text "true" turns them on, so a plain link to the project opens no chat.
        return new ProjectDetailScreen(*scope,
            { .id = state.pathParameters.value(u"id"_s),
                .openChat = state.queryParameters.value(u"openChat"_s) == u"true",
                .openClientChat = state.queryParameters.value(u"openClientChat"_s) == u"true" },
            state);
    };
}

/// The clients list, with the client's page below it.
router::Route clientsRoute(state::Container *scope)
{
    // The client's page is nested in the list's route, so its path is made from both ids by
    // pathBelow() instead of being taken from one id, as for the entries that stand alone. The
    // route's name is therefore given separately.
    router::Route detail = keyedPage(pathBelow(routeids::clients, routeids::clientDetail),
        routeids::clientDetail.name.toString(), [scope](const router::RouteState &state) {
            return new ClientDetailScreen(*scope, state.pathParameters.value(u"id"_s));
        });
    // The list reads nothing from the route state, so it uses the plain page() form, as the kanban
    // and job map pages do.
    return routes::withChildren(
        routes::page(routeids::clients,
            [scope](const router::RouteState &) { return new ClientsListScreen(*scope); }),
        { std::move(detail) });
}

/// The quotes list, for the project the query names, with the quote's page below it.
router::Route quotesRoute(state::Container *scope)
{
    router::Route detail = keyedPage(pathBelow(routeids::quotes, routeids::quoteDetail),
        routeids::quoteDetail.name.toString(), [scope](const router::RouteState &state) {
            return new QuoteDetailScreen(*scope, { .id = state.pathParameters.value(u"id"_s) });
        });
    // The client's name and the project's title come from the query along with the project's id,
    // each optional by itself. A link that gives only "projectId" leaves the other two absent.
    const router::PageBuilder list = [scope](const router::RouteState &state) {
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

std::vector<router::Route> crmRoutes(state::Container &container)
{
    // The builders run long after this function has returned. They copy this pointer, so none of
    // them refers to a local variable here.
    state::Container *scope = &container;
    // A braced list copies its elements into the vector, so each route and the builder inside it
    // must be copyable. A builder that captures a move-only object would not compile.
    return {
        keyedPage(routeids::accountEdit, editWrapper<AccountEditWrapper>(scope)),
        accountCreateRoute(scope),
        accountsRoute(scope),
        accountTypesRoute(scope),
        keyedPage(routeids::clientEdit, editWrapper<ClientEditWrapper>(scope)),
        keyedPage(routeids::clientCreate, clientCreatePage(scope), true),
        clientsRoute(scope),
        keyedPage(
            routeids::clientFiles,
            [scope](const router::RouteState &state) {
                return new ClientFilesScreen(*scope, state.pathParameters.value(u"id"_s));
            },
            true),
        keyedPage(routeids::projectEdit, editWrapper<ProjectEditWrapper>(scope)),
        keyedPage(routeids::projectCreate, projectCreatePage(scope), true),
        keyedPage(routeids::projectDetail, projectDetailPage(scope), true),
        keyedPage(routeids::quoteEdit, editWrapper<QuoteEditWrapper>(scope)),
        keyedPage(routeids::quoteCreate, quoteCreatePage(scope), true),
        quotesRoute(scope),
        keyedPage(routeids::projectQuoteVersions,
            [scope](const router::RouteState &state) {
                return new QuoteVersionsScreen(*scope, state.pathParameters.value(u"id"_s));
            }),
        routes::page(routeids::projectsKanban,
            [scope](const router::RouteState &) { return new ProjectsKanbanScreen(*scope); }),
        routes::page(routeids::jobMap,
            [scope](const router::RouteState &) { return new JobMapScreen(*scope); }),
        keyedPage(routeids::projects, projectsListPage(scope), true),
        keyedPage(
            routeids::contractDetail,
            [scope](const router::RouteState &state) {
                // The contract's id is read from the query, unlike the ids of the other detail
                // pages, which are part of the path. A link has to carry it as "?id=...", or the
                // screen receives an empty id.
                return new ContractDetailScreen(*scope, state.queryParameters.value(u"id"_s));
            },
            true),
        keyedPage(routeids::projectEstimateDetail,
            [scope](const router::RouteState &state) {
                // Only a text travels as the project's id.
                const std::optional<QString> projectId = state.extra.typeId() == QMetaType::QString
                    ? std::optional(state.extra.toString())
                    : std::nullopt;
                // The test above compares the exact type, so a number is refused although it could
                // be converted to text. The estimate's own id comes from the path, and the page
                // opens without a project's id when no text was sent along.
                return new ProjectEstimateDetailScreen(
                    *scope, state.pathParameters.value(u"id"_s), projectId);
            }),
    };
}
