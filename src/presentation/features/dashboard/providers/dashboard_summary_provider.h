#pragma once

#include "data/models/reports/dashboard_summary.h"

#include "state/providers.h"

#include <qcoro/qcorotask.h>

/// GET /dashboard/summary. Any failure, the transport's included, is published as the error: a
/// summary that could not be had must never read as a real month of zeros.
QCoro::Task<DashboardSummary> loadDashboardSummary(state::Ref &ref);

/// The dashboard's headline figures, read by the summary card, the hero and the card grid.
inline const auto dashboardSummaryProvider = state::futureProvider(loadDashboardSummary);
