/*
 * Checks on two list screens that a search goes out once typing pauses and no earlier. A single
 * test body runs for both, with the route, widget names, pause and path taken from a case. The
 * requests counted at the scripted server are the measure: one for the page's first load, still
 * one a millisecond before the pause ends, two after it.
 */
#include "admin_state_fixture.h"

#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/time/clock_timer.h"
#include "presentation/features/administration/admin_companies/admin_companies_screen.h"
#include "presentation/features/administration/admin_users/admin_users_screen.h"

#include "support/wait.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace adminsearchpausetest {

using adminliststest::adminPage;
using adminliststest::Json;
using testsupport::waitUntil;

// The back office's users and companies lists send what is typed once typing pauses, a pause
// measured on the application's clock.
struct SearchPauseCase {
    const char *name;
    RouteId route;
    QString field;
    // Object name of the ClockTimer that measures the pause.
    QString pause;
    int pauseMs;
    QString path;
};

class AdminSearchPause : public adminliststest::AdminListsTest,
                         public testing::WithParamInterface<SearchPauseCase> {
protected:
    void SetUp() override
    {
        // The routes let in operators only, so the scripted user is made one.
        Json user = authtest::userJson(false);
        user["is_admin"] = true;
        signInScriptedAs(user, Json::object());
    }
};

TEST_P(AdminSearchPause, SendsWhatIsTypedOnceTypingPauses)
{
    const SearchPauseCase &c = GetParam();
    server.script("GET", u"/api/v1"_s + c.path, adminPage(Json::array(), std::pair { 1, 1 }));
    openAsOperator(locationOf(c.route));
    // The page's own first load has to be counted before typing starts, or it could pass for the
    // search.
    ASSERT_TRUE(waitUntil([&] { return requestsTo(c.path).size() == 1; }));

    // From here time moves by moveAhead alone, so a slow run cannot end the pause early.
    clock->stop();
    typeInto(c.field, u"Rosa"_s);
    auto *pause = window->findChild<ClockTimer *>(c.pause);
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->isActive());
    clock->moveAhead(c.pauseMs - 1);
    // Delivers a timeout that may have come too soon, so that the checks below would notice it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(pause->isActive()) << "the pause is not over before its end";
    EXPECT_EQ(requestsTo(c.path).size(), 1) << "nothing is sent while the user types";

    clock->moveAhead(1);
    ASSERT_TRUE(waitUntil([&] { return requestsTo(c.path).size() == 2; }));
    EXPECT_EQ(requestsTo(c.path).last().query.queryItemValue(u"search"_s), u"Rosa"_s);
}

INSTANTIATE_TEST_SUITE_P(Lists, AdminSearchPause,
    testing::Values(
        SearchPauseCase { "users", routeids::adminUsers, u"adminUsersSearch"_s,
            u"adminUsersSearchDelay"_s, AdminUsersScreen::kSearchDelayMs, u"/admin/users"_s },
        SearchPauseCase { "companies", routeids::adminCompanies, u"adminCompaniesSearch"_s,
            u"adminCompaniesSearchDelay"_s, AdminCompaniesScreen::kSearchDelayMs,
            u"/admin/companies"_s }),
    [](const testing::TestParamInfo<SearchPauseCase> &info) { return info.param.name; });

} // namespace adminsearchpausetest
