#pragma once

#include "router/route.h"

namespace state {
class Container;
}

/// The accounts list, with the account's page and the grouping of clients below it.
router::Route accountsRoute(state::Container *scope);
/// A new account, started from the record the navigation carries when it carries one.
router::Route accountCreateRoute(state::Container *scope);
/// The company's account types.
router::Route accountTypesRoute(state::Container *scope);
