#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The QuickBooks mappings page, built over `container` (which must outlive the router's pages).
std::vector<router::Route> quickBooksMappingsRoutes(state::Container &container);
