#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The roles page and the role form, in the workspace.
std::vector<router::Route> teamRolesRoutes(state::Container &container);
/// The page an invitation link opens, outside the workspace.
std::vector<router::Route> invitationRoutes(state::Container &container);
