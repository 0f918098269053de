#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The company's reports, built over `container` (which must outlive the router's pages).
std::vector<router::Route> reportsRoutes(state::Container &container);
