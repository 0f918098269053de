// Renders the route planner, wide and narrow, in both themes and the three languages into PNG files
// for people to look at: build/ui-renders/route-planner-*.png. Every text must be readable.
#include "routes_render_fixture.h"

#include "presentation/features/scheduling/planner/planner_column.h"
#include "presentation/features/scheduling/screens/route_planner_screen.h"

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace routeplannerrendertest {

using backendtest::Json;

class RoutePlannerRender : public backendtest::RoutesRenderTest {
protected:
    // An activity of the day that no route takes.
    void looseActivity()
    {
        const std::string loose
            = backend
                  .json("POST", u"/projects"_s, Json { { "title", "Maple laundry" } }, ownerToken)
                  .data()["id"];
        backend.json("POST", u"/activities"_s,
            Json { { "type", "measurement" }, { "scheduled_date", today() },
                { "scheduled_time", "16:00" }, { "address", "Rua Augusta 200" },
                { "latitude", -23.5500 }, { "longitude", -46.6500 },
                { "excluded_from_auto_route", true }, { "project_id", loose } },
            ownerToken);
    }
};

TEST_P(RoutePlannerRender, ThePlannerWideAndNarrow)
{
    dayOfRoutes();
    looseActivity();
    window.resize(1280, 720);
    auto *planner = new RoutePlannerScreen(container, QDate::currentDate());
    signIn(ownerToken);
    window.layout()->addWidget(planner);
    window.show();
    ASSERT_TRUE(waitUntil([&] {
        return planner->findChildren<PlannerColumn *>(u"plannerRouteColumn"_s).size() >= 2
            && !planner->busy();
    }));
    save(&window, u"route-planner-wide"_s);
    window.resize(500, 800);
    ASSERT_TRUE(waitUntil([&] { return planner->width() <= 500; }));
    testsupport::settleWindow(window);
    // Nothing on the page holds the window wider than it was made.
    EXPECT_EQ(window.width(), 500);
    save(&window, u"route-planner-narrow"_s);
}

INSTANTIATE_TEST_SUITE_P(Themes, RoutePlannerRender, backendtest::routesRenderCases(),
    backendtest::routesRenderCaseName);

} // namespace routeplannerrendertest
