#pragma once

#include "router/route.h"

/// The key of a page chosen by its location: the matched location (with the query when
/// `withQuery` and there is one), "|" and the router's own key of the page. Two records of one
/// route are two pages; the same entry built again keeps its page.
QString routePageKey(const router::RouteState &state, bool withQuery = false);
