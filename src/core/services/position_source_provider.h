#pragma once

#include "core/services/position_source.h"

#include "state/providers.h"

/// The device's positioning: Qt Positioning unless a test puts another in its place.
inline const auto positionSourceProvider = state::provider(
    [](state::Ref &) { return makeQtPositionSource(); }, state::Lifetime::KeepAlive);
