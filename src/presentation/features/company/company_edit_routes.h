#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The company edit page with its screen, built over `container` (which must outlive the
/// router's pages).
std::vector<router::Route> companyEditRoutes(state::Container &container);
