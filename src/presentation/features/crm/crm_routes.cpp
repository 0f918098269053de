#include "presentation/features/crm/crm_routes.h"

#include "core/router/route_kinds.h"
#include "presentation/features/crm/screens/edit_wrappers/edit_wrappers.h"

using namespace Qt::StringLiterals;
using routes::keyedPage;

namespace {

template <typename Wrapper> router::PageBuilder editWrapper(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        return new Wrapper(*scope, state.pathParameters.value(u"id"_s), state);
    };
}

} // namespace

std::vector<router::Route> crmRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        keyedPage(
            u"/accounts/edit/:id"_s, u"/accounts/edit"_s, editWrapper<AccountEditWrapper>(scope)),
        keyedPage(
            u"/clients/edit/:id"_s, u"/clients/edit"_s, editWrapper<ClientEditWrapper>(scope)),
        keyedPage(
            u"/projects/edit/:id"_s, u"/projects/edit"_s, editWrapper<ProjectEditWrapper>(scope)),
        keyedPage(u"/quotes/edit/:id"_s, u"/quotes/edit"_s, editWrapper<QuoteEditWrapper>(scope)),
    };
}
