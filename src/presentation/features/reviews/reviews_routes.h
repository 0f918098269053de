#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The client reviews' dashboard and settings, and the reviews between companies, built over
/// `container` (which must outlive the router's pages).
std::vector<router::Route> reviewsRoutes(state::Container &container);
