#include "presentation/features/reports/reports_page/sales/sales_tab.h"

SalesTab::SalesTab(state::Scope &, const AnalyticsReports &, QWidget *parent)
    : QWidget(parent)
{ }
