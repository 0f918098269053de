#pragma once

#include "core/network/api_row.h"

/// The backend operations of the reports and the dashboard figures.
namespace reportsapi {

extern const ApiRow analyticsReports;
extern const ApiRow analyticsSalesTax;
extern const ApiRow dashboardSummary;
extern const ApiRow dashboardSidebarCounters;

} // namespace reportsapi
