/*
 * Loads the three kinds of report data for one set of filters, each through a coroutine that a
 * provider family in the header wraps. Each loader first declares the backend resources it reads,
 * then watches its data source and awaits the answer. The commission loader also depends on the
 * report set when a preset is chosen, because the preset's actual days come from there.
 */
#include "presentation/features/reports/reports_page/state/reports_providers.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/accounting/commission_datasource_provider.h"
#include "data/repositories/reports/analytics_repository_provider.h"

using namespace Qt::StringLiterals;

namespace {

// The records the report set and the sales-tax report are summed from.
const QStringList kReportSources { backendresource::projects, backendresource::quotes,
    backendresource::invoices, backendresource::payments, backendresource::activities };

const ProviderRegistration kReportsRegistration(u"reportsProvider"_s, reportsProvider);
const ProviderRegistration kCommissionReportRegistration(
    u"commissionReportProvider"_s, commissionReportProvider);
const ProviderRegistration kSalesTaxReportRegistration(
    u"salesTaxReportProvider"_s, salesTaxReportProvider);

} // namespace

ReportPeriod reportPeriodOf(const ReportFilters &filters)
{
    return { .period = filters.period, .start = filters.startDate, .end = filters.endDate };
}

QCoro::Task<AnalyticsReports> loadReports(state::Ref &ref, ReportFilters filters)
{
    ref.reads(kReportSources);
    const auto repository = ref.watch(analyticsRepositoryProvider);
    const ReportPeriod period = reportPeriodOf(filters);
    co_return co_await repository->getReports(period);
}

QCoro::Task<CommissionSummary> loadCommissionReport(state::Ref &ref, ReportFilters filters)
{
    ref.reads({ backendresource::commissions });
    const auto datasource = ref.watch(commissionDatasourceProvider);
    std::optional<AnalyticsReportPeriod> presetDays;
    // A custom range brings its own days and skips this wait. For a preset, the summary request
    // starts after the report set for the same filters has arrived.
    if (filters.period != u"custom") {
        const AnalyticsReports reports = co_await ref.watchFuture(reportsProvider(filters));
        presetDays = reports.period;
    }
    // When the report set names no period, presetDays stays empty and the summary is requested
    // without bounds.
    const CommissionBounds bounds = commissionBoundsOf(filters, presetDays);
    co_return co_await datasource->getSummary(bounds.dateFrom, bounds.dateTo);
}

QCoro::Task<SalesTaxReport> loadSalesTaxReport(state::Ref &ref, ReportFilters filters)
{
    ref.reads({ backendresource::invoices, backendresource::payments });
    const auto repository = ref.watch(analyticsRepositoryProvider);
    const ReportPeriod period = reportPeriodOf(filters);
    co_return co_await repository->getSalesTaxReport(period);
}
