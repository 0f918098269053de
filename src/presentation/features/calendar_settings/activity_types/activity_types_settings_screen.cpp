#include "presentation/features/calendar_settings/activity_types/activity_types_settings_screen.h"

using namespace Qt::StringLiterals;

ActivityTypesSettingsScreen::ActivityTypesSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"activityTypesSettingsScreen"_s);
}
