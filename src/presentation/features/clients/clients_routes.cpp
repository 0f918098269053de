/*
 * Builds the route table for the client and account pages. Every page builder captures a pointer
 * to the same state container and creates its screen when the router calls it, taking ids from the
 * path and, for a new client, start values from the query and the navigation's extra data. The
 * client's detail page is nested under the list, while the edit, create and files pages are routes
 * of their own.
 */
#include "presentation/features/clients/clients_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "data/models/messaging/concierge_prefill.h"
#include "presentation/common/navigation/edit_wrapper_page.h"
#include "presentation/features/clients/accounts/account_edit_wrapper.h"
#include "presentation/features/clients/accounts/accounts_routes.h"
#include "presentation/features/clients/client_files/client_files_screen.h"
#include "presentation/features/clients/client_form/client_edit_wrapper.h"
#include "presentation/features/clients/client_form/client_form_screen.h"
#include "presentation/features/clients/client_list/clients_list_screen.h"
#include "presentation/features/clients/client_page/client_detail_screen.h"

using namespace Qt::StringLiterals;
using routes::keyedPage;

namespace {

/// A new client, linked to the account the query names, filled with what the navigation brings
/// (a team member's or an account's details, or what the support assistant proposes).
router::PageBuilder clientCreatePage(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        // An empty parameter is treated like a missing one: "accountId=&accountName=Acme" gives no
        // id and the name "Acme". The lambda refers to the route state, so it must not outlive
        // this builder call.
        const auto query = [&state](const QString &key) {
            const QString value = state.queryParameters.value(key);
            return value.isEmpty() ? std::nullopt : std::optional(value);
        };
        ClientFormScreen::Args args { .accountId = query(u"accountId"_s),
            .accountName = query(u"accountName"_s) };
        // The extra data is untyped, so each accepted type is tested before it is read. The
        // assistant's form is converted to the common prefill type, and anything else leaves the
        // prefill at its default.
        if (state.extra.canConvert<EntityPrefillData>())
            args.prefill = state.extra.value<EntityPrefillData>();
        else if (state.extra.canConvert<ConciergePrefill>())
            args.prefill = state.extra.value<ConciergePrefill>().toEntityPrefill();
        return new ClientFormScreen(*scope, std::move(args));
    };
}

/// The clients list, with the client's page below it.
router::Route clientsRoute(state::Container *scope)
{
    // The detail path is expressed relative to the list's path because the route is attached as
    // its child below. Declaring it on the top level would need the full path instead.
    router::Route detail = keyedPage(pathBelow(routeids::clients, routeids::clientDetail),
        routeids::clientDetail.name.toString(), [scope](const router::RouteState &state) {
            return new ClientDetailScreen(*scope, state.pathParameters.value(u"id"_s));
        });
    return routes::withChildren(
        routes::page(routeids::clients,
            [scope](const router::RouteState &) { return new ClientsListScreen(*scope); }),
        { std::move(detail) });
}

} // namespace

std::vector<router::Route> clientsRoutes(state::Container &container)
{
    // The builders run long after this function returns, so they copy this pointer instead of
    // capturing the reference parameter.
    state::Container *scope = &container;
    return {
        keyedPage(routeids::accountEdit, editWrapperPage<AccountEditWrapper>(scope)),
        accountCreateRoute(scope),
        accountsRoute(scope),
        accountTypesRoute(scope),
        keyedPage(routeids::clientEdit, editWrapperPage<ClientEditWrapper>(scope)),
        keyedPage(routeids::clientCreate, clientCreatePage(scope), true),
        clientsRoute(scope),
        keyedPage(
            routeids::clientFiles,
            [scope](const router::RouteState &state) {
                return new ClientFilesScreen(*scope, state.pathParameters.value(u"id"_s));
            },
            true),
    };
}
