/*
 * Fetches the summary and the three reports through one shared coroutine, which differs between
 * them only in the datasource method it is given. Failures are not caught here and travel to
 * whoever watches the provider. The range's hash and its default value are defined here too.
 */
#include "presentation/features/integrations/quickbooks/financial_dashboard/financial_reports_provider.h"

#include "core/network/backend_resources.h"
#include "core/services/timezone_service.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

using ReportCall = QCoro::Task<Json> (QuickBooksDatasource::*)(QString, QString);

// The pattern is fixed and zero-padded whatever the user's locale: 5 March 2026 becomes
// 2026-03-05.
QString apiDay(const QDate &day)
{
    return day.toString(u"yyyy-MM-dd"_s);
}

// The figures follow the books on the QuickBooks side, which the user reads again by refreshing;
// a change of the connection, a disconnect above all, reads them again at once.
QCoro::Task<Json> loadReport(state::Ref &ref, DashboardRange range, ReportCall call)
{
    ref.reads({ backendresource::quickBooksConnection });
    const auto quickBooks = ref.watch(quickBooksDatasourceProvider);
    auto fetching = ((*quickBooks).*call)(apiDay(range.start), apiDay(range.end));
    Json report = co_await std::move(fetching);
    // Consumers call value() and empty() on the result, so an answer that is null, a list or a
    // bare value becomes an empty object.
    co_return report.is_object() ? report : Json::object();
}

} // namespace

// Hashes the same two days that operator== compares, so equal ranges always hash alike.
std::size_t qHash(const DashboardRange &range, std::size_t seed)
{
    return qHashMulti(seed, range.start.toJulianDay(), range.end.toJulianDay());
}

DashboardRange defaultDashboardRange(const QDateTime &now, const QString &timeZone)
{
    // The zone decides the year as well: at 03:00 UTC on 1 January 2026 it is still 31 December
    // 2025 in New York, so the range there is the whole of 2025.
    const QDate today = TimezoneService::convertToTimezone(now, timeZone).date();
    return { QDate(today.year(), 1, 1), today };
}

QCoro::Task<Json> loadFinancialSummary(state::Ref &ref, DashboardRange range)
{
    return loadReport(ref, range, &QuickBooksDatasource::getFinancialSummary);
}

QCoro::Task<Json> loadProfitAndLossReport(state::Ref &ref, DashboardRange range)
{
    return loadReport(ref, range, &QuickBooksDatasource::getReportProfitAndLoss);
}

QCoro::Task<Json> loadBalanceSheetReport(state::Ref &ref, DashboardRange range)
{
    return loadReport(ref, range, &QuickBooksDatasource::getReportBalanceSheet);
}

QCoro::Task<Json> loadCashFlowReport(state::Ref &ref, DashboardRange range)
{
    return loadReport(ref, range, &QuickBooksDatasource::getReportCashFlow);
}
