#pragma once

#include "router/route.h"

#include <vector>

/// The shell entry that frames `pages` in the workspace scaffold; each router makes its own.
router::Route buildWorkspaceShell(std::vector<router::Route> pages);

/// The workspace paths that only redirect: the root and the old paths of moved pages.
std::vector<router::Route> buildWorkspaceRedirects();
