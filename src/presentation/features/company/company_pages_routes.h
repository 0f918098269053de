#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The company files, company profile and quote-request widget pages, built over `container`
/// (which must outlive the router's pages). The profile's ":id" takes any segment, so these
/// come after every other "/company/..." page.
std::vector<router::Route> companyPagesRoutes(state::Container &container);
