#pragma once

#include "presentation/common/layout/kitchen_look.h"

#include "state/state.h"

#include <nlohmann/json_fwd.hpp>

#include <QString>

#include <functional>

/// What the kitchen card opens that the layout screens provide: the look change's pieces and
/// the sheet that shares the kitchen's 3D scene (given the project and the scene). The
/// application start-up sets them; an action whose piece is missing is not offered.
struct KitchenCardHooks {
    KitchenLookHooks look;
    std::function<void(QWidget *, state::Scope &, QString, nlohmann::ordered_json)> share;
};

inline const auto kitchenCardHooksProvider
    = state::provider([](state::Ref &) { return KitchenCardHooks {}; }, state::Lifetime::KeepAlive);
