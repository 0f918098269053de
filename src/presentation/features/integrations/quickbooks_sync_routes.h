#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The QuickBooks sync settings and sync preview pages, built over `container` (which must
/// outlive the router's pages).
std::vector<router::Route> quickBooksSyncRoutes(state::Container &container);
