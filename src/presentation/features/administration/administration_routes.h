#pragma once

#include "core/router/app_routes.h"

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The operators' back office and the company's data tools (trash, audit log, API, webhooks,
/// AI assistants), built over `container` (which must outlive the router's pages). The back
/// office's pages open for operators only.
std::vector<router::Route> administrationRoutes(
    state::Container &container, OperatorCheck isOperator);
