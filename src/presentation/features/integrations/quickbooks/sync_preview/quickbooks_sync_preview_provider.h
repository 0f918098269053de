#pragma once

#include "state/state.h"

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// What a manual sync with QuickBooks would do now, by section (an empty object when the
/// reply holds none); its failure as it came, so that "not connected" can be told apart.
QCoro::Task<nlohmann::ordered_json> loadQuickBooksSyncPreview(state::Ref &ref);

inline const auto quickBooksSyncPreviewProvider = state::futureProvider(loadQuickBooksSyncPreview);
