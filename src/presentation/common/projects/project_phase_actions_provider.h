#pragma once

#include "presentation/common/projects/project_phase_actions.h"

#include "state/state.h"

#include <memory>

inline const auto projectPhaseActionsProvider = state::provider(
    [](state::Ref &ref) { return std::make_shared<ProjectPhaseActions>(ref.container()); },
    state::Lifetime::KeepAlive);
