#pragma once

#include "presentation/common/session/auth_provider.h"

#include "state/providers.h"

#include <optional>

/// The active company of the signed-in user, none while nobody is signed in or the user has no
/// company. It holds while the session is busy (an operation or a status check keeps the user),
/// so permissions never lapse for a moment. Views that only ask for permissions watch this
/// selection instead of the session.
inline const auto signedInCompanyProvider = state::provider(
    [](state::Ref &ref) -> std::optional<AuthCompany> {
        const AuthState session = ref.watch(authProvider);
        if (!session.user)
            return std::nullopt;
        return session.user->company;
    },
    state::Lifetime::KeepAlive);
