#pragma once

#include "state/state.h"

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The service's figures for the back office, as the backend's object: fetched when the page
/// opens and again when it is invalidated.
QCoro::Task<nlohmann::ordered_json> adminDashboard(state::Ref &ref);

inline const auto adminDashboardProvider = state::futureProvider(adminDashboard);
