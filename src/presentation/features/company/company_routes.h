#pragma once

#include "router/route.h"

#include <QString>

#include <functional>
#include <vector>

namespace state {
class Container;
}

/// The company pages (setup wizard, edit page), built over `container` (which must outlive the
/// router's pages); `afterSetup` tells the setup wizard where a completed setup leads.
std::vector<router::Route> companyRoutes(
    state::Container &container, std::function<QString()> afterSetup);
