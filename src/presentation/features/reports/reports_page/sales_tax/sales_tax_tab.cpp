#include "presentation/features/reports/reports_page/sales_tax/sales_tax_tab.h"

SalesTaxTab::SalesTaxTab(state::Scope &, const ReportFilters &, QWidget *parent)
    : QWidget(parent)
{ }
