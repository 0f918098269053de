#include "presentation/features/integrations/quickbooks/financial_dashboard/quickbooks_financial_dashboard_screen.h"

using namespace Qt::StringLiterals;

QuickBooksFinancialDashboardScreen::QuickBooksFinancialDashboardScreen(
    state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"quickBooksFinancialDashboardScreen"_s);
}
