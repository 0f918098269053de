#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The kitchen in 3D (`/layout/3d?projectId=`), built over `container` (which must outlive the
/// router's pages).
std::vector<router::Route> layout3dRoutes(state::Container &container);
