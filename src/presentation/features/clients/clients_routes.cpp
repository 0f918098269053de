#include "presentation/features/clients/clients_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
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

/// A new client, linked to the account the query names.
router::PageBuilder clientCreatePage(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        const auto query = [&state](const QString &key) {
            const QString value = state.queryParameters.value(key);
            return value.isEmpty() ? std::nullopt : std::optional(value);
        };
        return new ClientFormScreen(
            *scope, { .accountId = query(u"accountId"_s), .accountName = query(u"accountName"_s) });
    };
}

/// The clients list, with the client's page below it.
router::Route clientsRoute(state::Container *scope)
{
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
