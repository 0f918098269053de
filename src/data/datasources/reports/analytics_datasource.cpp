/*
 * Fetches the analytics reports, the sales tax report and the dashboard summary with GET requests
 * and parses each reply into its model. The two reports share periodQuery for their parameters,
 * while the summary takes none.
 */
#include "data/datasources/reports/analytics_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/reports/reports_api.h"
#include "data/models/reports/analytics_reports.h"
#include "data/models/reports/dashboard_summary.h"
#include "data/models/reports/sales_tax_report.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

namespace {

// Dates are added whenever they are set, whatever the period says, and nothing here demands them
// for a custom one. A custom period with only a start gives period and start_date, without
// end_date.
http::Query periodQuery(const ReportPeriod &period)
{
    http::Query query { { u"period"_s, period.period } };
    if (period.start)
        query.append({ u"start_date"_s, period.start->toIso8601() });
    if (period.end)
        query.append({ u"end_date"_s, period.end->toIso8601() });
    return query;
}

} // namespace

AnalyticsDatasource::AnalyticsDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<AnalyticsReports> AnalyticsDatasource::getReports(ReportPeriod period)
{
    // Kept as a local, so the query lives in the coroutine frame until the reply has arrived.
    const http::Query query = periodQuery(period);
    auto fetching = _client->get(reportsapi::analyticsReports.path(), query);
    const http::Response response = co_await std::move(fetching);
    co_return AnalyticsReports::fromJson(replyshape::dataObjectOrEmpty(response.data));
}

QCoro::Task<SalesTaxReport> AnalyticsDatasource::getSalesTaxReport(ReportPeriod period)
{
    const http::Query query = periodQuery(period);
    auto fetching = _client->get(reportsapi::analyticsSalesTax.path(), query);
    const http::Response response = co_await std::move(fetching);
    co_return SalesTaxReport::fromJson(replyshape::dataObjectOrEmpty(response.data));
}

QCoro::Task<DashboardSummary> AnalyticsDatasource::getDashboardSummary()
{
    auto fetching = _client->get(reportsapi::dashboardSummary.path());
    const http::Response response = co_await std::move(fetching);
    // Reads through dataObject, not the dataObjectOrEmpty used for the two reports.
    co_return DashboardSummary::fromJson(replyshape::dataObject(response.data));
}
