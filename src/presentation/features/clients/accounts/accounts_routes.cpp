/*
 * Builds the router entries for the accounts pages. The builders keep the scope pointer and use it
 * each time a page is made, so the container must outlive the routes. Detail and grouping are
 * children of the list route, while creating an account and the account types are routes of their
 * own.
 */
#include "presentation/features/clients/accounts/accounts_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/clients/accounts/account_detail_screen.h"
#include "presentation/features/clients/accounts/account_form_screen.h"
#include "presentation/features/clients/accounts/account_grouping_screen.h"
#include "presentation/features/clients/accounts/account_types_screen.h"
#include "presentation/features/clients/accounts/accounts_list_screen.h"

using namespace Qt::StringLiterals;

router::Route accountsRoute(state::Container *scope)
{
    // A child's path is given relative to the list's, hence pathBelow(). The id is read from the
    // path when the page is built.
    router::Route detail = routes::keyedPage(pathBelow(routeids::accounts, routeids::accountDetail),
        routeids::accountDetail.name.toString(), [scope](const router::RouteState &state) {
            return new AccountDetailScreen(*scope, state.pathParameters.value(u"id"_s));
        });
    const QString groupingName = routeids::accountGroupContacts.name.toString();
    router::Route grouping
        = routes::page(pathBelow(routeids::accounts, routeids::accountGroupContacts), groupingName,
            [scope](const router::RouteState &) { return new AccountGroupingScreen(*scope); });
    return routes::withChildren(
        routes::page(routeids::accounts,
            [scope](const router::RouteState &) { return new AccountsListScreen(*scope); }),
        { std::move(detail), std::move(grouping) });
}

router::Route accountCreateRoute(state::Container *scope)
{
    return routes::keyedPage(routeids::accountCreate, [scope](const router::RouteState &state) {
        AccountFormScreen::Args args;
        // The record is optional: without one of this type, args.prefill keeps its default and the
        // form opens without a prefill.
        if (state.extra.canConvert<EntityPrefillData>())
            args.prefill = state.extra.value<EntityPrefillData>();
        return new AccountFormScreen(*scope, std::move(args));
    });
}

router::Route accountTypesRoute(state::Container *scope)
{
    return routes::page(routeids::accountTypeSettings,
        [scope](const router::RouteState &) { return new AccountTypesScreen(*scope); });
}
