#pragma once

#include "router/route.h"

#include <vector>

/// The shell entry that frames `pages` in the scaffold `shell` makes; each router makes its own.
router::Route buildWorkspaceShell(std::vector<router::Route> pages, router::ShellBuilder shell);

/// The workspace paths that only redirect: the root and the old paths of moved pages.
std::vector<router::Route> buildWorkspaceRedirects();
