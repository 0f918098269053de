#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The imports of clients, quotes and projects from CSV files and of clients from the device's
/// contacts, and the history of imports, built over `container` (which must outlive the router's
/// pages).
std::vector<router::Route> importsRoutes(state::Container &container);
