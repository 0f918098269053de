#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The messages page and the page of each conversation's chat, built over `container` (which must
/// outlive the router's pages).
std::vector<router::Route> messagesRoutes(state::Container &container);
