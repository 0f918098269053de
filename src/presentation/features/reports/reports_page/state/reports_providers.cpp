#include "presentation/features/reports/reports_page/state/reports_providers.h"

QCoro::Task<AnalyticsReports> loadReports(state::Ref &, ReportFilters)
{
    co_return {};
}

QCoro::Task<CommissionSummary> loadCommissionReport(state::Ref &, ReportFilters)
{
    co_return {};
}

QCoro::Task<SalesTaxReport> loadSalesTaxReport(state::Ref &, ReportFilters)
{
    co_return {};
}
