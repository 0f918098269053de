#include "presentation/common/session/router_session_binding.h"

#include "core/router/router_session_provider.h"
#include "core/utils/demo_account.h"
#include "presentation/common/session/auth_provider.h"

RouterSession routerSessionOf(const AuthState &state)
{
    const std::optional<AuthUser> &user = state.user;
    return RouterSession {
        .status = state.status,
        .hasUser = user.has_value(),
        .email = user ? std::optional(user->email) : std::nullopt,
        .hasCompany = user && user->company.has_value(),
        .isAdmin = user && user->isAdmin,
        .isDemoAccount = isDemoAccount(user ? std::optional(user->email) : std::nullopt),
        .needsUserType = state.needsUserType,
        .needsName = state.needsName,
        .needsSettingsConfirmation = state.needsSettingsConfirmation,
    };
}

void bindRouterSessionToAuth(state::Container &container)
{
    container.overrideWith(routerSessionProvider,
        std::function<RouterSession(state::Ref &)>(
            [](state::Ref &ref) { return routerSessionOf(ref.watch(authProvider)); }));
}
