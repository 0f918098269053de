/*
 * Holds the session and permission states the redirect reads, starting as unauthenticated and
 * still loading until they are set.
 */
#pragma once

#include "core/router/router_session.h"

#include "state/providers.h"

inline const auto routerSessionProvider = state::stateProvider(
    [](state::Ref &) { return RouterSession {}; }, state::Lifetime::KeepAlive);

inline const auto routerPermissionsProvider = state::stateProvider(
    [](state::Ref &) { return RouterPermissions {}; }, state::Lifetime::KeepAlive);
