#include "presentation/features/facilities/form/facility_form_screen.h"

using namespace Qt::StringLiterals;

FacilityFormScreen::FacilityFormScreen(
    state::Scope &scope, std::optional<Facility> facility, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _facility(std::move(facility))
{
    setObjectName(u"facilityFormScreen"_s);
}
