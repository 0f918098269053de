#include "presentation/features/reports/reports_page/overview/overview_tab.h"

OverviewTab::OverviewTab(
    state::Scope &, const AnalyticsReports &, const ReportFilters &, QWidget *parent)
    : QWidget(parent)
{ }
