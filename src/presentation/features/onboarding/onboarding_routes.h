#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The onboarding tour's page with its screen, built over `container` (which must outlive the
/// router's pages).
std::vector<router::Route> onboardingRoutes(state::Container &container);
