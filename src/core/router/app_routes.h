#pragma once

#include "router/route.h"

#include <functional>
#include <vector>

/// Whether the signed-in user is an operator of the service.
using OperatorCheck = std::function<bool()>;

/// The application's whole route table: the entry, sign-in and onboarding routes, then the
/// workspace shell with every workspace page. Each call makes new routes, so several routers
/// (the main one and each workspace tab's) may use tables of their own. The operators' pages
/// guard themselves with `isOperator`, so that routers without the redirect keep them closed
/// too; without a check they stay closed.
std::vector<router::Route> buildAppRoutes(OperatorCheck isOperator);

/// The top-level entries before the shell, in order.
std::vector<router::Route> buildEntryRoutes();
/// The shell's entries from "/" to "/projects/create", in order.
std::vector<router::Route> buildWorkspaceRoutesFirst();
/// The shell's entries from "/projects/edit/:id" to the operators' pages, in order.
std::vector<router::Route> buildWorkspaceRoutesSecond(OperatorCheck isOperator);
