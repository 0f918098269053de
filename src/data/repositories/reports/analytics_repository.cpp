/*
 * Fetches the analytics reports, the sales-tax report and the dashboard summary, each by one
 * awaited call to the shared data source. The two reports take a period, forwarded unchecked,
 * while the summary takes no argument. Nothing is stored between calls.
 */
#include "data/repositories/reports/analytics_repository.h"

#include "data/datasources/reports/analytics_datasource.h"
#include "data/models/reports/analytics_reports.h"
#include "data/models/reports/dashboard_summary.h"
#include "data/models/reports/sales_tax_report.h"

AnalyticsRepository::AnalyticsRepository(std::shared_ptr<AnalyticsDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

QCoro::Task<AnalyticsReports> AnalyticsRepository::getReports(ReportPeriod period)
{
    co_return co_await _datasource->getReports(std::move(period));
}

QCoro::Task<SalesTaxReport> AnalyticsRepository::getSalesTaxReport(ReportPeriod period)
{
    co_return co_await _datasource->getSalesTaxReport(std::move(period));
}

QCoro::Task<DashboardSummary> AnalyticsRepository::getDashboardSummary()
{
    co_return co_await _datasource->getDashboardSummary();
}
