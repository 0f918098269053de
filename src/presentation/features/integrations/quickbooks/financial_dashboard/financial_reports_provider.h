#pragma once

#include "presentation/features/integrations/quickbooks/financial_dashboard/dashboard_range.h"

#include "state/providers.h"

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// QuickBooks' reports for a range, as the backend answers them; their failures as they came, so
/// that "not connected" can be told apart. A member lives while something shows it.
QCoro::Task<nlohmann::ordered_json> loadFinancialSummary(state::Ref &ref, DashboardRange range);
QCoro::Task<nlohmann::ordered_json> loadProfitAndLossReport(state::Ref &ref, DashboardRange range);
QCoro::Task<nlohmann::ordered_json> loadBalanceSheetReport(state::Ref &ref, DashboardRange range);
QCoro::Task<nlohmann::ordered_json> loadCashFlowReport(state::Ref &ref, DashboardRange range);

inline const auto financialSummaryProvider
    = state::futureProviderFamily<DashboardRange>(loadFinancialSummary);
inline const auto profitAndLossReportProvider
    = state::futureProviderFamily<DashboardRange>(loadProfitAndLossReport);
inline const auto balanceSheetReportProvider
    = state::futureProviderFamily<DashboardRange>(loadBalanceSheetReport);
inline const auto cashFlowReportProvider
    = state::futureProviderFamily<DashboardRange>(loadCashFlowReport);
