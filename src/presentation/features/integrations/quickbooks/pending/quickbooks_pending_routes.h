#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The QuickBooks pending-changes page, built over `container` (which must outlive the
/// router's pages).
std::vector<router::Route> quickBooksPendingRoutes(state::Container &container);
