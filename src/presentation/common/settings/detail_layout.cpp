#include "presentation/common/settings/detail_layout.h"

#include "data/models/calendar/calendar_settings.h"
#include "data/models/identity/user_settings.h"

using namespace Qt::StringLiterals;

QString detailScreenName(DetailScreen screen)
{
    switch (screen) {
    case DetailScreen::activity:
        return u"activity"_s;
    case DetailScreen::project:
        return u"project"_s;
    case DetailScreen::client:
        return u"client"_s;
    case DetailScreen::account:
        return u"account"_s;
    }
    return {};
}

QString detailScreenText(DetailScreen screen)
{
    return u"DetailScreen."_s + detailScreenName(screen);
}

bool detailRowsLayoutFor(const std::optional<UserSettings> &user,
    const std::optional<CalendarSettings> &company, DetailScreen screen)
{
    const QString choice = user ? user->detailLayout : u"auto"_s;
    if (choice == u"rows"_s)
        return true;
    if (choice == u"columns"_s)
        return false;
    if (!company || company->activityDetailLayout != u"rows"_s)
        return false;
    return company->stackedDetailScreens.isEmpty()
        || company->stackedDetailScreens.contains(detailScreenName(screen));
}
