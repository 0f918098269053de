#pragma once

#include "router/route.h"

#include <vector>

/// The top-level entries that show no feature's screen, in order: the splash, then the short and
/// old paths that only redirect.
std::vector<router::Route> buildEntryRoutes();
