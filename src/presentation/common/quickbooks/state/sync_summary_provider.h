#pragma once

#include "state/state.h"

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The totals of the company's QuickBooks runs as the backend counts them (`total_syncs`,
/// `successful_syncs`, `failed_syncs`).
QCoro::Task<nlohmann::ordered_json> loadSyncSummary(state::Ref &ref);

inline const auto syncSummaryProvider = state::futureProvider(loadSyncSummary);
