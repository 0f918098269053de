/*
 * Shares one ProjectsNotifier and its project list through a provider.
 */
#pragma once

#include "presentation/common/projects/projects_notifier.h"

inline const auto projectsProvider = state::asyncNotifierProvider<ProjectsNotifier>();
