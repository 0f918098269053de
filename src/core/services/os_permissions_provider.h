#pragma once

#include "core/network/token_invalidation_manager.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/os_permissions.h"

#include "state/providers.h"

/// The facility the permission state asks: the desktop's unless a test puts another in its place.
/// The user whose agreement counts is the one whose session is in use at the moment of asking.
inline const auto osPermissionsProvider = state::provider(
    [](state::Ref &ref) {
        const std::shared_ptr<TokenInvalidationManager> session
            = ref.read(tokenInvalidationManagerProvider);
        return makeDesktopOsPermissions(
            ref.watch(preferencesSourceProvider), [session] { return session->currentUserId(); });
    },
    state::Lifetime::KeepAlive);
