// Renders the day's routes and a route in progress in both themes and the three languages into
// PNG files for people to look at: build/ui-renders/daily-routes-*.png. Every text must be
// readable.
#include "routes_render_fixture.h"

#include "presentation/features/scheduling/screens/daily_routes_screen.h"
#include "presentation/features/scheduling/screens/route_detail_screen.h"
#include "presentation/features/scheduling/widgets/route_stop_card.h"

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace dailyroutesrendertest {

using DailyRoutesRender = backendtest::RoutesRenderTest;

TEST_P(DailyRoutesRender, TheDayAndARouteInProgress)
{
    const QString id = dayOfRoutes();
    window.resize(900, 760);
    auto *list = new DailyRoutesScreen(container);
    // Reading the sign-in state drops this container's token; the test signs in after it.
    signIn(ownerToken);
    window.layout()->addWidget(list);
    window.show();
    ASSERT_TRUE(
        waitUntil([&] { return list->findChildren<QWidget *>(u"dailyRouteCard"_s).size() == 2; }));
    save(&window, u"daily-routes-list"_s);
    delete list;

    auto *detail = new RouteDetailScreen(container, id);
    window.layout()->addWidget(detail);
    ASSERT_TRUE(waitUntil([&] { return detail->stopCards().size() == 3; }));
    save(&window, u"daily-routes-detail"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Themes, DailyRoutesRender, backendtest::routesRenderCases(), backendtest::routesRenderCaseName);

} // namespace dailyroutesrendertest
