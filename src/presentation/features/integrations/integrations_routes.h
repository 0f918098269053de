#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The pages of the company's outside integrations (the QuickBooks hub and the pages it leads
/// to), built over `container` (which must outlive the router's pages).
std::vector<router::Route> integrationsRoutes(state::Container &container);
