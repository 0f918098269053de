#include "presentation/features/calendar_settings/settings_screen/calendar_settings_screen.h"

using namespace Qt::StringLiterals;

CalendarSettingsScreen::CalendarSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"calendarSettingsScreen"_s);
}
