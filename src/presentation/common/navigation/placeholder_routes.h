#pragma once

#include "core/router/app_routes.h"

#include "router/route.h"

#include <vector>

// The one list of pages whose screen is not built yet: each shows the placeholder page under its
// route's name (or, unnamed, its full path pattern). A feature that builds one of these screens
// declares the page among its own routes and takes its row out of here.

/// The top-level pages without a screen, placed after the features' entry pages.
std::vector<router::Route> buildPlaceholderEntryRoutes();
/// The workspace pages without a screen, in the shell's matching order; their pages live on
/// `container`'s state.
std::vector<router::Route> buildPlaceholderWorkspaceRoutes(
    state::Container &container, OperatorCheck isOperator);
