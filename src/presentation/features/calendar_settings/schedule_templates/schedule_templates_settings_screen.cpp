#include "presentation/features/calendar_settings/schedule_templates/schedule_templates_settings_screen.h"

using namespace Qt::StringLiterals;

ScheduleTemplatesSettingsScreen::ScheduleTemplatesSettingsScreen(
    state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"scheduleTemplatesSettingsScreen"_s);
}
