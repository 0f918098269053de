#pragma once

#include "state/state.h"

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

QCoro::Task<nlohmann::ordered_json> loadWidgetBlocks(state::Ref &ref);

/// The visitors the chat widget keeps out, as the backend lists them.
inline const auto widgetBlocksProvider = state::futureProvider(loadWidgetBlocks);
