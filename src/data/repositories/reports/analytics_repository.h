#pragma once

#include "data/datasources/reports/analytics_requests.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class AnalyticsDatasource;
struct AnalyticsReports;
struct DashboardSummary;
struct SalesTaxReport;

/// The reports screen's figures, its sales-tax report and the dashboard's summary of the month. The
/// HTTP client's failures and the type failures of replies of the wrong shape reach the caller
/// unchanged.
class AnalyticsRepository {
public:
    explicit AnalyticsRepository(std::shared_ptr<AnalyticsDatasource> datasource);

    QCoro::Task<AnalyticsReports> getReports(ReportPeriod period);
    QCoro::Task<SalesTaxReport> getSalesTaxReport(ReportPeriod period);
    QCoro::Task<DashboardSummary> getDashboardSummary();

private:
    std::shared_ptr<AnalyticsDatasource> _datasource;
};
