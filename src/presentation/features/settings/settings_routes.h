#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The settings home and the user's own settings pages, built over `container` (which must
/// outlive the router's pages).
std::vector<router::Route> settingsRoutes(state::Container &container);
