#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The punch list of the project that the query value `projectId` names.
std::vector<router::Route> punchListRoutes(state::Container &container);
