#include "presentation/features/integrations/quickbooks/browse/quickbooks_browse_screen.h"

using namespace Qt::StringLiterals;

QuickBooksBrowseScreen::QuickBooksBrowseScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"quickBooksBrowseScreen"_s);
}
