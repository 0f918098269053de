#pragma once

#include "presentation/common/session/auth_provider.h"

#include "state/providers.h"

#include <optional>

/// The signed-in user with the active company, none while nobody is signed in. The views that
/// float over every page watch this selection, so other changes of the session leave them be.
inline const auto signedInAuthUserProvider = state::provider(
    [](state::Ref &ref) -> std::optional<AuthUser> {
        const AuthState session = ref.watch(authProvider);
        if (session.status != AuthStatus::authenticated)
            return std::nullopt;
        return session.user;
    },
    state::Lifetime::KeepAlive);
