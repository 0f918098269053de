#pragma once

#include "data/models/accounting/commission_payable.h"
#include "data/models/reports/analytics_reports.h"
#include "data/models/reports/sales_tax_report.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

QCoro::Task<AnalyticsReports> loadReports(state::Ref &ref, ReportFilters filters);
QCoro::Task<CommissionSummary> loadCommissionReport(state::Ref &ref, ReportFilters filters);
QCoro::Task<SalesTaxReport> loadSalesTaxReport(state::Ref &ref, ReportFilters filters);

/// The report set of a period: what the overview, sales, customers and activities tabs show.
inline const auto reportsProvider = state::futureProviderFamily<ReportFilters>(loadReports);
/// The commissions by status over the period.
inline const auto commissionReportProvider
    = state::futureProviderFamily<ReportFilters>(loadCommissionReport);
/// The sales tax collected over the period.
inline const auto salesTaxReportProvider
    = state::futureProviderFamily<ReportFilters>(loadSalesTaxReport);
