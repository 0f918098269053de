#include "presentation/features/administration/admin_companies/admin_company_detail_screen.h"

AdminCompanyDetailScreen::AdminCompanyDetailScreen(
    state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
