#include "presentation/features/reports/reports_page/activities/activities_tab.h"

ActivitiesTab::ActivitiesTab(state::Scope &, const AnalyticsReports &, QWidget *parent)
    : QWidget(parent)
{ }
