#include "presentation/features/reports/reports_page/commissions/commissions_tab.h"

CommissionsTab::CommissionsTab(state::Scope &, const ReportFilters &, QWidget *parent)
    : QWidget(parent)
{ }
