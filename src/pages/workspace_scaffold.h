#pragma once

#include "router/route.h"
#include "state/container.h"

/// Frames the workspace pages in the application scaffold with the workspace sidebar, drawer and
/// tabs.
router::ShellBuilder workspaceScaffold(state::Container &container);
