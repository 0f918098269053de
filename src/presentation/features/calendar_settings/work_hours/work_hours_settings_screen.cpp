#include "presentation/features/calendar_settings/work_hours/work_hours_settings_screen.h"

using namespace Qt::StringLiterals;

WorkHoursSettingsScreen::WorkHoursSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"workHoursSettingsScreen"_s);
}
