#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The QuickBooks export queue and sync history pages, in the workspace.
std::vector<router::Route> quickBooksLogRoutes(state::Container &container);
