#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The pages of quotes: the list, a quote's page and form, and a project's quote versions, built
/// over `container` (which must outlive the router's pages).
std::vector<router::Route> quotesRoutes(state::Container &container);
