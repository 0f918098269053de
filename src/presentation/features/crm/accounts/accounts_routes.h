#pragma once

#include "router/route.h"

namespace state {
class Container;
}

/// The accounts list, with the account's page and the grouping of clients below it.
router::Route accountsRoute(state::Container *scope);
