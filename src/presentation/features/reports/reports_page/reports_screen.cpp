#include "presentation/features/reports/reports_page/reports_screen.h"

ReportsScreen::ReportsScreen(state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
