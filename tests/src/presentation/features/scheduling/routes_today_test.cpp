#include "presentation/features/scheduling/screens/daily_routes_screen.h"
#include "presentation/features/scheduling/screens/route_planner_screen.h"

#include "presentation/common/calendar/best_route/best_day_route_view.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/company_timezone_provider.h"

#include "state/container.h"
#include "ui/pickers/date_picker.h"

#include <QCalendarWidget>
#include <QTest>
#include <QTimer>

#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace routestodaytest {

// The day's routes, the planner and the day's best route open on the user's today: at 23:30 in
// Chicago this machine's clock (in UTC) already reads the next day.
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
    EXPECT_EQ((new BestDayRouteView(container, &window))->params().date, QDate(2026, 11, 1));

    // Its date picker offers 30 days before that today to 90 after it.
    QDate first;
    QDate last;
    window.show();
    QWidget *date = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (date = window.findChild<QWidget *>(u"plannerDate"_s)) != nullptr; }));
    // The picker runs its own loop: it is read and closed from within it once it shows.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        auto *picker = window.findChild<ui::DatePicker *>(u"plannerDatePicker"_s);
        if (!picker || !picker->isVisible())
            return;
        poll.stop();
        first = picker->calendar()->minimumDate();
        last = picker->calendar()->maximumDate();
        picker->reject();
    });
    poll.start();
    QTest::mouseClick(date, Qt::LeftButton);
    EXPECT_EQ(first, QDate(2026, 10, 2));
    EXPECT_EQ(last, QDate(2027, 1, 30));
}

} // namespace routestodaytest
