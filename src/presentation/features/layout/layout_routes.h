#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The kitchen layout editor's page, built over `container` (which must outlive the router's
/// pages).
std::vector<router::Route> layoutRoutes(state::Container &container);
