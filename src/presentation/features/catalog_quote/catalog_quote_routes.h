#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The catalog quote page, opened with a quote, a project or a draft of a kitchen drawing.
std::vector<router::Route> catalogQuoteRoutes(state::Container &container);
