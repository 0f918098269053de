#include "presentation/features/calendar_settings/holiday_messages/holiday_messages_screen.h"

using namespace Qt::StringLiterals;

HolidayMessagesScreen::HolidayMessagesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"holidayMessagesScreen"_s);
}
