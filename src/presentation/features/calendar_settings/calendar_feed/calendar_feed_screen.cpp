#include "presentation/features/calendar_settings/calendar_feed/calendar_feed_screen.h"

using namespace Qt::StringLiterals;

CalendarFeedScreen::CalendarFeedScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"calendarFeedScreen"_s);
}
