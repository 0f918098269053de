#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The support centre with its chats and tickets, a new ticket and a ticket's thread, built
/// over `container` (which must outlive the router's pages).
std::vector<router::Route> supportRoutes(state::Container &container);
