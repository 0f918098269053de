#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The sign-in and first-run pages with their screens, built over `container` (which must
/// outlive the router's pages).
std::vector<router::Route> authRoutes(state::Container &container);
