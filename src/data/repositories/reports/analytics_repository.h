#pragma once

#include "core/utils/date_time.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;
struct AnalyticsReports;
struct DashboardSummary;
struct SalesTaxReport;

/// The period of a report: "today", "week", ..., "all", or "custom" with a start and an end.
struct ReportPeriod {
    QString period;
    std::optional<DateTime> start;
    std::optional<DateTime> end;
};

/// The reports screen's figures, its sales-tax report and the dashboard's summary of the month. The
/// HTTP client's failures and the type failures of replies of the wrong shape reach the caller
/// unchanged.
class AnalyticsRepository {
public:
    explicit AnalyticsRepository(std::shared_ptr<ApiClient> client);

    QCoro::Task<AnalyticsReports> getReports(ReportPeriod period);
    QCoro::Task<SalesTaxReport> getSalesTaxReport(ReportPeriod period);
    QCoro::Task<DashboardSummary> getDashboardSummary();

private:
    std::shared_ptr<ApiClient> _client;
};
