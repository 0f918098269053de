#include "backend/server/api.h"

#include "backend/reports/report_query.h"
#include "backend/server/route_rows.h"
#include "backend/team/rights.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<SignedInCall>> Api::reportRoutes()
{
    return {
        // The company's figures need the right to its reports and to its analytics both.
        answer("GET", u"/analytics/sales-tax"_s, need("reports.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                requirePermission(call.session, "company.analytics");
                requireQueryShape(call.request, reportPeriodQuery());
                return _salesReports.salesTax(call.session, call.request);
            }),
        answer("GET", u"/analytics/reports"_s, need("reports.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                requirePermission(call.session, "company.analytics");
                requireQueryShape(call.request, reportPeriodQuery());
                return _salesReports.reports(call.session, call.request);
            }),
        { "GET", u"/reports/design-time"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _designTimes.report(call.session, call.request));
            } },
        answer("GET", u"/global-search"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _globalSearch.search(call.session, call.request);
            }),
        { "GET", u"/dashboard/sidebar-counters"_s, need("dashboard.summary"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _sidebarCounters.counters(call.session));
            } },
        { "GET", u"/dashboard/summary"_s, need("dashboard.summary"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _dashboardSummary.summary(call.session));
            } },
    };
}

} // namespace backend
