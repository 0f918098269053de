#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The location and notification prompts with their screens, built over `container` (which must
/// outlive the router's pages).
std::vector<router::Route> permissionRoutes(state::Container &container);
