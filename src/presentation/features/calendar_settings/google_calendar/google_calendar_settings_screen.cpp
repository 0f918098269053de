#include "presentation/features/calendar_settings/google_calendar/google_calendar_settings_screen.h"

using namespace Qt::StringLiterals;

GoogleCalendarSettingsScreen::GoogleCalendarSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"googleCalendarSettingsScreen"_s);
}
