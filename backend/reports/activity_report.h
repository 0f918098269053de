#pragma once

#include "backend/reports/report_days.h"
#include "backend/reports/report_sources.h"

namespace backend {

struct Session;

/// The activities scheduled on the period's days that are still to be done (`total_pending`:
/// neither completed nor cancelled), those of them whose day is already past in the company's
/// time zone (`overdue`), and their number by kind (`by_type`: `type`, `label`, `count`, the
/// most first). A member who sees only their own activities counts only those. Every day seen
/// is added to `span`.
Json pendingActivities(
    ReportSources &sources, const ReportPeriod &period, DaySpan &span, const Session &session);

} // namespace backend
