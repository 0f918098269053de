#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The order page at /orders/detail/:id (`embedded=1` when it stands in a dialog).
std::vector<router::Route> orderPageRoutes(state::Container &container);
