#include "presentation/features/facilities/list/facilities_screen.h"

using namespace Qt::StringLiterals;

FacilitiesScreen::FacilitiesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"facilitiesScreen"_s);
}
