#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The catalog page, opened on the tab its `tab` query names, with its nested pages.
std::vector<router::Route> catalogRoutes(state::Container &container);
