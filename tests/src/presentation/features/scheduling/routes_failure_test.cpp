/*
 * Opens each of the three route pages on a data source that refuses its reads, then lets it answer
 * and presses retry. The fixture replaces the clock, the company's time zone and the data source
 * in the container before a page is built from it. The test and the container share one
 * RefusingRoutes, so changing `refusing` affects the open page and `reads` shows what that page
 * asked for.
 */
#include "presentation/features/scheduling/screens/daily_routes_screen.h"
#include "presentation/features/scheduling/screens/route_detail_screen.h"
#include "presentation/features/scheduling/screens/route_planner_screen.h"

#include "core/errors/app_exception.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "data/datasources/calendar/daily_routes_datasource_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/widgets/status/error_state.h"

#include "state/container.h"

#include <QAbstractButton>

#include "support/shown_child.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace routesfailuretest {

using testsupport::waitUntil;

// The routes of a day and one route, refused while `refusing` holds.
class RefusingRoutes final : public DailyRoutesDatasource {
public:
    RefusingRoutes()
        : DailyRoutesDatasource(nullptr)
    { }

    bool refusing = true;
    int reads = 0;

    // The refusal is thrown inside the coroutine, so it reaches the page when the task is awaited,
    // as a failed request would.
    QCoro::Task<QList<DailyRoute>> getRoutes(
        QString date, std::optional<QString>, std::optional<qint64>) override
    {
        refuseWhileAsked();
        DailyRoute route;
        route.id = u"r-7"_s;
        route.routeDate = date;
        co_return QList<DailyRoute> { route };
    }
    QCoro::Task<DailyRoute> getRoute(QString id) override
    {
        refuseWhileAsked();
        DailyRoute route;
        route.id = id;
        route.routeDate = u"2026-11-02"_s;
        co_return route;
    }
    // Neither refuses nor counts, so a failure on a page can come only from the reads of routes.
    QCoro::Task<QList<ScheduledActivity>> getAvailableActivities(
        QString, std::optional<qint64>) override
    {
        co_return QList<ScheduledActivity> {};
    }

private:
    // Counts before throwing, so refused reads are included in `reads`.
    void refuseWhileAsked()
    {
        ++reads;
        if (refusing)
            throw AppException(u"Servidor em manutenção"_s, 503);
    }
};

// The name serves twice: it labels the test, and with "Error" added it is the object name of the
// page's error widget, as in "dailyRoutesError".
struct PageCase {
    const char *name;
    std::function<QWidget *(state::Container &, QWidget *)> open;
};

class RoutesFailure : public testing::TestWithParam<PageCase> {
protected:
    RoutesFailure()
    {
        testsupport::awaitTask(TimezoneService::initialize());
        // 15:30 UTC is 12:30 in São Paulo, so the day is 2 November in both zones and matches the
        // date given to the planner page.
        container.overrideWithValue(appClockProvider,
            std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(
                QDateTime::fromString(u"2026-11-02T15:30:00Z"_s, Qt::ISODate))));
        container.overrideWithValue(companyTimezoneProvider, u"America/Sao_Paulo"_s);
        container.overrideWithValue(
            dailyRoutesDatasourceProvider, std::shared_ptr<DailyRoutesDatasource>(routes));
        new LocalizationScope(&window, QLocale(QLocale::Portuguese, QLocale::Brazil));
        window.resize(1280, 900);
    }

    // Members are destroyed in reverse order: the window goes first with the pages it owns, while
    // the container they were built on still exists.
    std::shared_ptr<RefusingRoutes> routes = std::make_shared<RefusingRoutes>();
    state::Container container;
    QWidget window;
};

// A refused read of the routes shows the failure in the user's words with a retry that reads
// them again; what it read then takes the failure's place.
TEST_P(RoutesFailure, ARefusedReadShowsItsFailureAndItsRetryReadsAgain)
{
    const QString name = QString::fromLatin1(GetParam().name);
    GetParam().open(container, &window);
    window.show();
    auto *error = testsupport::awaitShownChild<ErrorState>(window, name + u"Error"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(testsupport::showsLabel(*error, u"Servidor em manutenção"_s));

    // The source must answer again before the click, and the count is taken before it too, because
    // a read started during the click would otherwise already be in the count and the wait below
    // could never see it rise.
    routes->refusing = false;
    const int readsBefore = routes->reads;
    auto *retry = error->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    retry->click();
    // The error may disappear as soon as loading starts, so the higher count is needed to prove a
    // new read. The widget is looked up afresh each time because the page may have deleted the
    // earlier one.
    ASSERT_TRUE(waitUntil([&] {
        auto *shown = window.findChild<ErrorState *>(name + u"Error"_s);
        return routes->reads > readsBefore && (!shown || !shown->isVisible());
    }));
}

INSTANTIATE_TEST_SUITE_P(Pages, RoutesFailure,
    testing::Values(PageCase { "dailyRoutes",
                        [](state::Container &scope, QWidget *window) -> QWidget * {
                            return new DailyRoutesScreen(scope, window);
                        } },
        PageCase { "routeDetail",
            [](state::Container &scope, QWidget *window) -> QWidget * {
                return new RouteDetailScreen(scope, u"r-7"_s, window);
            } },
        PageCase { "routePlanner",
            [](state::Container &scope, QWidget *window) -> QWidget * {
                return new RoutePlannerScreen(scope, QDate(2026, 11, 2), window);
            } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace routesfailuretest
