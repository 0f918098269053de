#pragma once

#include "router/route.h"

#include <functional>
#include <vector>

namespace state {
class Container;
}

/// Whether the signed-in user is an operator of the service.
using OperatorCheck = std::function<bool()>;

/// Makes the application's whole route table: the entry, sign-in and onboarding routes, then the
/// workspace shell with every workspace page. The features' screens are built over `container`,
/// which must outlive the router's pages. Each call makes new routes, so several routers (the
/// main one and each workspace tab's) may use tables of their own. The operators' pages guard
/// themselves with `isOperator`, so that routers without the redirect keep them closed too;
/// without a check they stay closed. The application assembles it from its features.
using AppRouteTable = std::function<std::vector<router::Route>(
    state::Container &container, OperatorCheck isOperator)>;
