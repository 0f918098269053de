#pragma once

#include "state/providers.h"

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

/// The counts of the company's sync log (`total_syncs`, `successful_syncs`, `failed_syncs`),
/// as the backend sends them.
QCoro::Task<nlohmann::ordered_json> loadSyncSummary(state::Ref &ref);

inline const auto syncSummaryProvider = state::futureProvider(loadSyncSummary);
