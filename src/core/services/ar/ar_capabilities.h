#pragma once

#include "state/providers.h"

#include <qcoro/qcorotask.h>

/// Whether AR measuring (plane detection with hit tests) is available: never on a desktop.
inline const auto arMeasureSupportedProvider = state::futureProvider(
    [](state::Ref &) -> QCoro::Task<bool> { co_return false; }, state::Lifetime::KeepAlive);
