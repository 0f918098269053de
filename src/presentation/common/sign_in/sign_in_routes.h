#pragma once

#include "core/router/app_routes.h"

/// The sign-in page's route.
router::Route loginRoute(state::Container &container);

/// The routes the application's router starts with, held by the program itself: the start's own
/// page and the sign-in page, which is all a start signed out shows. The rest of the table comes
/// with the pages module (see `appFirstRouteTableProvider`).
std::vector<router::Route> firstAppRoutes(state::Container &container, OperatorCheck isOperator);
