#include "presentation/features/reports/reports_page/customers/customers_tab.h"

CustomersTab::CustomersTab(state::Scope &, const AnalyticsReports &, QWidget *parent)
    : QWidget(parent)
{ }
