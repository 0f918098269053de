#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The company's facilities: their list, the facility form and a facility's service areas,
/// built over `container` (which must outlive the router's pages).
std::vector<router::Route> facilitiesRoutes(state::Container &container);
