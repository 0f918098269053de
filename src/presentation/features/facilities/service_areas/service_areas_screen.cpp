#include "presentation/features/facilities/service_areas/service_areas_screen.h"

using namespace Qt::StringLiterals;

ServiceAreasScreen::ServiceAreasScreen(state::Scope &scope, Facility facility, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _facility(std::move(facility))
{
    setObjectName(u"serviceAreasScreen"_s);
}
