/*
 * Answers the two report requests of a company by running report builders over one ReportSources
 * made for the request and merging what they return into a single JSON reply. Both handlers
 * resolve the period against the sources' own today and time zone, then hand the same DaySpan to
 * their builders in turn. The builders widen that span with the days they count, and the reply's
 * period is worked out from it afterwards.
 */
#include "backend/reports/sales_reports.h"

#include "backend/reports/activity_report.h"
#include "backend/reports/job_reports.h"
#include "backend/reports/report_query.h"
#include "backend/reports/report_sources.h"
#include "backend/reports/revenue_report.h"
#include "backend/reports/sales_tax_report.h"
#include "backend/server/session.h"

namespace backend {

namespace {

// The days the reply covers: the period's own, or for all time the span of what it counted.
Json answeredPeriod(ReportSources &sources, const ReportPeriod &period, const DaySpan &span)
{
    return periodJson(period.days.value_or(span.span(sources.firstDay(), sources.today())));
}

} // namespace

Response SalesReports::reports(const Session &session, const Request &request)
{
    ReportSources sources(_db, _records, requireCompany(session));
    const ReportPeriod period = requestedPeriod(request, sources.today(), sources.zone());
    DaySpan span;
    Json jobs = jobReports(sources, period, span);
    Json pending = pendingActivities(sources, period, span, session);
    Json revenue = revenueReport(sources, period, span);
    OtherCurrencies paidOthers;
    Json paid = paidByCustomer(sources, period, span, paidOthers);
    // Has to follow every builder above: for all time the period comes from `span`, and days
    // counted later would be missing from it.
    Json report { { "period", answeredPeriod(sources, period, span) },
        { "currency", sources.currency() } };
    // Merged at the top level, so a key of `jobs` named like one already set would replace it.
    report.update(jobs);
    report["pending_activities"] = std::move(pending);
    report["revenue"] = std::move(revenue);
    report["paid_by_customer"] = std::move(paid);
    report["paid_by_customer_other_currencies"] = paidOthers.json("invoices");
    return Response::ok(std::move(report));
}

Response SalesReports::salesTax(const Session &session, const Request &request)
{
    ReportSources sources(_db, _records, requireCompany(session));
    const ReportPeriod period = requestedPeriod(request, sources.today(), sources.zone());
    DaySpan span;
    Json tax = salesTaxReport(sources, period, span);
    Json report { { "period", answeredPeriod(sources, period, span) },
        { "currency", sources.currency() } };
    report.update(tax);
    return Response::ok(std::move(report));
}

} // namespace backend
