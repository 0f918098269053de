#pragma once

#include "presentation/common/session/auth_provider.h"

#include "state/providers.h"

#include <QString>

#include <optional>

/// The id of the signed-in user, none while nobody is signed in. Holders that belong to the
/// signed-in user watch this selection instead of the whole session, so other changes of the
/// session do not rebuild them.
inline const auto signedInUserIdProvider = state::provider(
    [](state::Ref &ref) -> std::optional<QString> {
        const AuthState session = ref.watch(authProvider);
        if (session.status != AuthStatus::authenticated || !session.user)
            return std::nullopt;
        return session.user->id;
    },
    state::Lifetime::KeepAlive);
