#include "presentation/features/administration/admin_companies/admin_companies_screen.h"

AdminCompaniesScreen::AdminCompaniesScreen(
    state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
