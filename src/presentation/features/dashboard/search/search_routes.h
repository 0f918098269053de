#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The search results page, built over `container` (which must outlive the router's pages).
std::vector<router::Route> searchRoutes(state::Container &container);
