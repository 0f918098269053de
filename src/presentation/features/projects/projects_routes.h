#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The pages of projects: the board, the list, the job map, a project's page and form, its
/// contracts and estimates, built over `container` (which must outlive the router's pages).
std::vector<router::Route> projectsRoutes(state::Container &container);
