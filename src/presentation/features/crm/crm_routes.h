#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The edit pages of projects, quotes, clients and accounts, built over `container` (which must
/// outlive the router's pages).
std::vector<router::Route> crmRoutes(state::Container &container);
