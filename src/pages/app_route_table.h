#pragma once

#include "core/router/app_routes.h"

/// The application's route table assembled from its features and the pages not built yet; see
/// `AppRouteTable`.
std::vector<router::Route> buildAppRoutes(state::Container &container, OperatorCheck isOperator);
