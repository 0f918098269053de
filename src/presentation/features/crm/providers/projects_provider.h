/*
 * Defines one projectsProvider object, shared by its includers, for ProjectsNotifier.
 */
#pragma once

#include "presentation/features/crm/providers/projects_notifier.h"

inline const auto projectsProvider = state::asyncNotifierProvider<ProjectsNotifier>();
