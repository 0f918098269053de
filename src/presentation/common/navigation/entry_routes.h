#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The splash's route: the page of the start while the stored session is read.
router::Route splashRoute(state::Container &container);

/// The top-level entries that show no feature's screen, in order: the splash, which shows the
/// start of the stored session, then the short and old paths that only redirect.
std::vector<router::Route> buildEntryRoutes(state::Container &container);
