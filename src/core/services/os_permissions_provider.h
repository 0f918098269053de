#pragma once

#include "core/providers/shared_state_providers.h"
#include "core/services/os_permissions.h"

#include "state/providers.h"

/// The facility the permission state asks: the desktop's unless a test puts another in its place.
inline const auto osPermissionsProvider = state::provider(
    [](state::Ref &ref) { return makeDesktopOsPermissions(ref.watch(preferencesSourceProvider)); },
    state::Lifetime::KeepAlive);
