#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The invoices list with the invoice's page below it, the payment plan screen and the
/// commission report, built over `container` (which must
/// outlive the router's pages).
std::vector<router::Route> billingRoutes(state::Container &container);
