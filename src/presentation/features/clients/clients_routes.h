#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The pages of clients and accounts: lists, pages, forms and files, built over `container`
/// (which must outlive the router's pages).
std::vector<router::Route> clientsRoutes(state::Container &container);
