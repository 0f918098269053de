#pragma once

#include "data/datasources/reports/analytics_requests.h"
#include "data/models/accounting/commission_payable.h"
#include "data/models/reports/analytics_reports.h"
#include "data/models/reports/sales_tax_report.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

/// What the report set and the sales-tax report are asked for.
ReportPeriod reportPeriodOf(const ReportFilters &filters);

QCoro::Task<AnalyticsReports> loadReports(state::Ref &ref, ReportFilters filters);
QCoro::Task<CommissionSummary> loadCommissionReport(state::Ref &ref, ReportFilters filters);
QCoro::Task<SalesTaxReport> loadSalesTaxReport(state::Ref &ref, ReportFilters filters);

/// The report set of a period: what the overview, sales, customers and activities tabs show.
inline const auto reportsProvider = state::futureProviderFamily<ReportFilters>(loadReports);
/// The commissions by status over the period: a custom range's days, or the days the backend
/// gave the preset in the period's report set.
inline const auto commissionReportProvider
    = state::futureProviderFamily<ReportFilters>(loadCommissionReport);
/// The sales tax collected over the period.
inline const auto salesTaxReportProvider
    = state::futureProviderFamily<ReportFilters>(loadSalesTaxReport);
