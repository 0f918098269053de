/*
 * Defines the GET routes of the reports and dashboard and registers them as the "reports" table
 * during static initialisation.
 */
#include "data/datasources/reports/reports_api.h"

#include "core/network/api_tables.h"

using namespace Qt::StringLiterals;

namespace reportsapi {

const ApiRow analyticsReports { { "GET" }, u"/analytics/reports"_s };
const ApiRow analyticsSalesTax { { "GET" }, u"/analytics/sales-tax"_s };
const ApiRow dashboardSummary { { "GET" }, u"/dashboard/summary"_s };
const ApiRow dashboardSidebarCounters { { "GET" }, u"/dashboard/sidebar-counters"_s };

} // namespace reportsapi

namespace {

// Must stay below the rows: objects in one source file are constructed in order of definition.
const ApiTableRegistration kReportsApiTable(u"reports"_s,
    { &reportsapi::analyticsReports, &reportsapi::analyticsSalesTax, &reportsapi::dashboardSummary,
        &reportsapi::dashboardSidebarCounters });

} // namespace
