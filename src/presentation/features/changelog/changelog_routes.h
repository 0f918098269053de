#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The changelog's page, built over `container` (which must outlive the router's pages).
std::vector<router::Route> changelogRoutes(state::Container &container);
