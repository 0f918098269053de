#pragma once

#include "core/router/router_session.h"

struct AuthState;

namespace state {
class Container;
}

/// The router's view of the session follows `authProvider` from then on; start-up calls it on
/// the application's container before anything reads the router.
void bindRouterSessionToAuth(state::Container &container);
/// What the redirect needs of a session.
[[nodiscard]] RouterSession routerSessionOf(const AuthState &state);
