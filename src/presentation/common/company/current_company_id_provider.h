#pragma once

#include "presentation/common/session/auth_provider.h"

#include "state/providers.h"

#include <QString>

#include <optional>

/// The id of the signed-in user's company; it changes only when that id does.
inline const auto currentCompanyIdProvider = state::provider(
    [](state::Ref &ref) -> std::optional<QString> {
        const AuthState &session = ref.watch(authProvider);
        if (!session.user || !session.user->company)
            return std::nullopt;
        return session.user->company->id;
    },
    state::Lifetime::KeepAlive);
