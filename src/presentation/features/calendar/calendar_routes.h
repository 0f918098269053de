#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The calendar, built over `container` (which must outlive the router's pages).
std::vector<router::Route> calendarRoutes(state::Container &container);
