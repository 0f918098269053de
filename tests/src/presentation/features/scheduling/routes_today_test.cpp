#include "presentation/features/scheduling/screens/daily_routes_screen.h"
#include "presentation/features/scheduling/screens/route_planner_screen.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/company_timezone_provider.h"

#include "state/container.h"

#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace routestodaytest {

// The day's routes and the planner open on the user's today: at 23:30 in Chicago this machine's
// clock (in UTC) already reads the next day.
TEST(RoutesToday, TheDayRoutesAndThePlannerOpenOnTheUsersToday)
{
    testsupport::awaitTask(TimezoneService::initialize());
    state::Container container;
    container.overrideWithValue(appClockProvider,
        std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(
            QDateTime::fromString(u"2026-11-02T05:30:00Z"_s, Qt::ISODate))));
    container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    auto *routes = new DailyRoutesScreen(container, &window);
    EXPECT_EQ(routes->params().startDate, u"2026-11-01"_s);
    auto *planner = new RoutePlannerScreen(container, std::nullopt, &window);
    EXPECT_EQ(planner->dateText(), u"2026-11-01"_s);
}

} // namespace routestodaytest
