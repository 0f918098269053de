#include "presentation/features/integrations/quickbooks/tax_mapping/quickbooks_tax_mapping_screen.h"

using namespace Qt::StringLiterals;

QuickBooksTaxMappingScreen::QuickBooksTaxMappingScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"quickBooksTaxMappingScreen"_s);
}
