#pragma once

#include "presentation/common/session/auth_provider.h"

#include "state/providers.h"

#include <optional>

/// The signed-in user with the active company, none while nobody is signed in. Views that show
/// only what the user may reach watch this selection, so the session's other changes (errors,
/// prompts) do not redraw them.
inline const auto sessionUserProvider = state::provider(
    [](state::Ref &ref) -> std::optional<AuthUser> {
        const AuthState session = ref.watch(authProvider);
        if (session.status != AuthStatus::authenticated)
            return std::nullopt;
        return session.user;
    },
    state::Lifetime::KeepAlive);
