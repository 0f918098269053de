/*
 * Flattens the application's route table into full path patterns to check its size, its unique
 * names and paths, and that a sample location reaches its own route or a listed landing. The other
 * tests drive real routers over freshly built tables and look at the location a navigation ends
 * on, or at the class of the page it builds. Routers are made anew by a fixture helper, so no
 * history passes from one navigation check to the next, while the container is shared within a
 * test. The placeholder page is tried on a small table of its own.
 */
#include "pages/app_route_table.h"

#include "core/navigation/first_kitchen_request.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_not_found_screen.h"
#include "presentation/common/navigation/placeholder_page.h"
#include "presentation/features/company/screens/edit/company_edit_screen.h"
#include "presentation/features/company/screens/setup/company_setup_wizard_screen.h"
#include "presentation/features/support/create/create_ticket_screen.h"
#include "presentation/features/support/detail/support_ticket_detail_screen.h"
#include "presentation/features/team/team_page/team_screen.h"

#include "router/matcher.h"
#include "router/router.h"
#include "state/container.h"
#include "support/printers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// One route with its pattern joined from the table's root. The route pointer is borrowed from the
// vector walked by collect, so an entry is good only while that vector lives and is not changed.
struct TableEntry {
    QString fullPath;
    const router::Route *route;
    bool inShell;
    // True for a route that sits under another page's route. Children of a shell start again as
    // not nested, since the shell is a frame and adds nothing to the path.
    bool nested;
};

// Walks the tree depth first and appends to entries, parents before their children. The recursion
// hands down the joined path and the two flags, so each entry describes its place without a link
// to its parent.
void collect(const std::vector<router::Route> &routes, const QString &parent, bool inShell,
    bool nested, std::vector<TableEntry> &entries)
{
    for (const router::Route &route : routes) {
        // A shell gives no entry of its own: its children get the parent path unchanged, are
        // marked as inside the shell, and count as top-level pages there.
        if (route.shell) {
            collect(route.routes, parent, true, false, entries);
            continue;
        }
        // Without a parent the route's path is taken as it stands. Below a parent a slash is put
        // between the two, so a child path is expected without a leading one: "/a" and "b" give
        // "/a/b".
        const QString full = parent.isEmpty() ? route.path : parent + u'/' + route.path;
        entries.push_back({ full, &route, inShell, nested });
        collect(route.routes, full, inShell, true, entries);
    }
}

// The value is built from the parameter's name, so a landing shows which parameter it was filled
// from: "projectId" becomes "s-projectId", as the layout row of kLandings expects.
QString sampleValue(const QString &parameter)
{
    return u"s-"_s + parameter;
}

// Turns a pattern into a location that can be opened. "/projects/:projectId/layout" splits into an
// empty segment, "projects", ":projectId" and "layout", and comes back as
// "/projects/s-projectId/layout"; the empty first segment is what restores the leading slash.
QString sampleLocation(const QString &pattern)
{
    QStringList segments = pattern.split(u'/');
    for (QString &segment : segments) {
        if (segment.startsWith(u':'))
            segment = sampleValue(segment.mid(1));
    }
    return segments.join(u'/');
}

// Where a path that only redirects, or whose guard refuses it without its query or extra
// value, lands when opened with nothing but its sample parameters.
const std::map<QString, QString> kLandings {
    { u"/login"_s, u"/auth/login"_s },
    { u"/signup"_s, u"/register"_s },
    { u"/sign-up"_s, u"/register"_s },
    { u"/auth/register"_s, u"/register"_s },
    { u"/company"_s, u"/company/edit"_s },
    { u"/team"_s, u"/company/team"_s },
    { u"/catalog/manage"_s, u"/catalog"_s },
    { u"/facilities"_s, u"/settings/facilities"_s },
    { u"/reports"_s, u"/analytics"_s },
    { u"/integrations"_s, u"/settings"_s },
    { u"/settings/integrations"_s, u"/settings"_s },
    { u"/settings/client-reviews"_s, u"/client-reviews/settings"_s },
    { u"/projects/:projectId/layout"_s, u"/layout?projectId=s-projectId"_s },
    { u"/gcal-callback"_s, u"/settings"_s },
    { u"/"_s, u"/dashboard"_s },
    { u"/punch-list"_s, u"/projects/kanban"_s },
    { u"/settings/facilities/service-areas"_s, u"/settings/facilities"_s },
    { u"/payments/charge"_s, u"/payments"_s },
    { u"/settings/activity-colors"_s, u"/settings/activity-types"_s },
    { u"/best-day-route"_s, u"/route-planner"_s },
    { u"/settings/backoffice"_s, u"/dashboard"_s },
    { u"/settings/admin-users"_s, u"/dashboard"_s },
    { u"/settings/admin-companies"_s, u"/dashboard"_s },
    { u"/settings/admin-company/:companyId"_s, u"/dashboard"_s },
};

// The application's table over a container of the test's own; the features' screens built over
// it meet no server.
class RouteTableTest : public testing::Test {
protected:
    // Shared by the tables a test builds. Routers are locals of the test body, so they are
    // destroyed before this member.
    state::Container container;

    // Each call builds a new table and a new router. The operator answer is captured by value,
    // because the table may ask for it long after this function has returned.
    std::unique_ptr<router::Router> tabRouter(bool isOperator = false)
    {
        router::RouterOptions options;
        options.initialLocation = u"/dashboard"_s;
        options.errorBuilder = [](const router::RouteState &state) -> QWidget * {
            return new RouteNotFoundScreen(
                { .location = state.location(), .error = state.error }, {});
        };
        return std::make_unique<router::Router>(
            buildAppRoutes(container, [isOperator] { return isOperator; }), options);
    }
};

class AppRoutes : public RouteTableTest {
protected:
    // Built before the entries are collected and left alone afterwards: the entries point into it,
    // and the matching test compares those pointers with the routes that matchLocation finds in
    // this same vector.
    std::vector<router::Route> table = buildAppRoutes(container, {});
    std::vector<TableEntry> entries;
    void SetUp() override { collect(table, {}, false, false, entries); }
};

// The numbers change with every route added or removed and have to be updated with it. The shell
// is a row of the table but yields no entry, so 29 rows go with 28 entries outside it. A page
// nested inside the shell is left out of the 141 and counted in the 18.
TEST_F(AppRoutes, HoldsTheAgreedNumberOfEntries)
{
    const auto count
        = [&](auto predicate) { return std::count_if(entries.begin(), entries.end(), predicate); };
    // A route without a builder can only redirect. There are 14 outside the shell and 3 inside,
    // and each of these 17 needs a row in kLandings, or the landing test stops at it.
    const auto redirectOnly = [](const TableEntry &e) { return !e.route->builder; };
    EXPECT_EQ(table.size(), 29u);
    EXPECT_TRUE(table.back().shell);
    EXPECT_EQ(count([](const TableEntry &e) { return !e.inShell; }), 28);
    EXPECT_EQ(count([&](const TableEntry &e) { return !e.inShell && redirectOnly(e); }), 14);
    EXPECT_EQ(count([](const TableEntry &e) { return e.inShell && !e.nested; }), 141);
    EXPECT_EQ(count([&](const TableEntry &e) { return e.inShell && redirectOnly(e); }), 3);
    EXPECT_EQ(count([](const TableEntry &e) { return e.nested; }), 18);
}

TEST_F(AppRoutes, NamesAreUnique)
{
    QSet<QString> names;
    for (const TableEntry &entry : entries) {
        // Unnamed routes are skipped, as two of them would otherwise count as a duplicate of the
        // empty name.
        if (entry.route->name.isEmpty())
            continue;
        EXPECT_FALSE(names.contains(entry.route->name)) << entry.route->name.toStdString();
        names.insert(entry.route->name);
    }
}

// Compares full patterns as text, so the same child path may appear under two parents. Two
// different patterns that fit one location pass here; the matching test below catches the one that
// is shadowed.
TEST_F(AppRoutes, PathsAreUnique)
{
    QSet<QString> paths;
    for (const TableEntry &entry : entries) {
        EXPECT_FALSE(paths.contains(entry.fullPath)) << entry.fullPath.toStdString();
        paths.insert(entry.fullPath);
    }
}

// A page is a feature's, whose screen its own tests open, or a landing; a page with neither a
// screen nor a landing would show the error page.
TEST_F(AppRoutes, EveryPathReachesItsOwnPageOrItsLanding)
{
    for (const TableEntry &entry : entries) {
        SCOPED_TRACE(entry.fullPath.toStdString());
        const QString location = sampleLocation(entry.fullPath);
        // The lookup uses the pattern, not the sample location, so a row in kLandings takes effect
        // only when its key is spelled like the full path, parameter names included.
        if (const auto landing = kLandings.find(entry.fullPath); landing != kLandings.end()) {
            const auto router = tabRouter();
            router->go(location);
            EXPECT_EQ(router->state().location(), landing->second);
            continue;
        }
        ASSERT_TRUE(entry.route->builder) << "a page without a screen and without a landing";
        const auto match = router::matchLocation(table, location);
        ASSERT_TRUE(match.has_value());
        // Comparing the route's address shows that no other pattern caught the sample location
        // first. The page itself is not built here.
        EXPECT_EQ(match->levels.back().route, entry.route);
        // A route that has a builder and also a redirect must be listed in kLandings, even if its
        // guard lets some locations through.
        EXPECT_FALSE(entry.route->redirect);
    }
}

TEST_F(AppRoutes, TheDashboardsBellOpensTheNotificationCentre)
{
    const auto router = tabRouter();
    // Attached before the page is opened and clicked, since the click names no router and its
    // effect is read from this one.
    attachRouter(*router);
    router->go(u"/dashboard"_s);
    auto *bell = router->currentPage()->findChild<QAbstractButton *>(u"notificationBellButton"_s);
    ASSERT_NE(bell, nullptr);
    bell->click();
    EXPECT_EQ(router->state().uri.path(), u"/notifications"_s);
    EXPECT_TRUE(router->canPop()) << "above the dashboard, which the back button returns to";
}

TEST_F(AppRoutes, SplashShowsTheLoadingPageOfTheSessionStart)
{
    const auto router = tabRouter();
    router->go(u"/splash"_s);
    QWidget *page = router->currentPage();
    // The page's own name is read directly because findChild looks only at descendants.
    EXPECT_EQ(page->objectName(), u"sessionStartPage"_s);
    EXPECT_NE(page->findChild<QWidget *>(u"loadingPage"_s), nullptr);
    EXPECT_EQ(page->findChild<QWidget *>(u"sessionStartWaiting"_s), nullptr);
}

// The name becomes part of the test's name, so it must be unique in the list and made of letters,
// digits and underscores. A landing equal to the location means that no redirect took place.
struct LandingCase {
    const char *name;
    const char *location;
    const char *landing;
};

class RouteLandings : public RouteTableTest, public testing::WithParamInterface<LandingCase> { };

TEST_P(RouteLandings, RedirectsAndGuardsReadTheNavigation)
{
    const LandingCase &c = GetParam();
    const auto router = tabRouter();
    router->go(QString::fromUtf8(c.location));
    EXPECT_EQ(router->state().location(), QString::fromUtf8(c.landing));
}

// The charge page opens only with the whole set: 12.50 with a client and a project stays, while an
// amount of 0 or "abc", a missing project or an empty client lands on "/payments". The calendar
// callback takes the value "1" and not "true". Aliases differ in what they keep: "invite=abc"
// survives, while "x=1" is dropped and the project's 42 moves from the path into the query.
INSTANTIATE_TEST_SUITE_P(Table, RouteLandings,
    testing::Values(LandingCase { "registerAliasKeepsQuery", "/auth/register?invite=abc",
                        "/register?invite=abc" },
        LandingCase { "layoutAliasDropsQuery", "/projects/42/layout?x=1", "/layout?projectId=42" },
        LandingCase { "googleCalendarConnected", "/gcal-callback?gcal_connected=1",
            "/settings/google-calendar" },
        LandingCase {
            "googleCalendarOtherValue", "/gcal-callback?gcal_connected=true", "/settings" },
        LandingCase {
            "punchListWithProject", "/punch-list?projectId=7", "/punch-list?projectId=7" },
        LandingCase { "chargeComplete", "/payments/charge?amount=12.50&clientId=c&projectId=p",
            "/payments/charge?amount=12.50&clientId=c&projectId=p" },
        LandingCase {
            "chargeZero", "/payments/charge?amount=0&clientId=c&projectId=p", "/payments" },
        LandingCase {
            "chargeNotANumber", "/payments/charge?amount=abc&clientId=c&projectId=p", "/payments" },
        LandingCase {
            "chargeWithoutProject", "/payments/charge?amount=10&clientId=c", "/payments" },
        LandingCase {
            "chargeEmptyClient", "/payments/charge?amount=10&clientId=&projectId=p", "/payments" },
        LandingCase {
            "bestDayRouteDropsQuery", "/best-day-route?date=2024-05-31", "/route-planner" },
        LandingCase { "companyEditBeforeProfile", "/company/edit", "/company/edit" },
        LandingCase {
            "supportTicketCreateBeforeId", "/support-tickets/create", "/support-tickets/create" }),
    [](const auto &info) { return std::string(info.param.name); });

using AppRoutesPages = RouteTableTest;

// The class of the page tells more than the location, which would read the same if a route with a
// parameter in that place had caught "team" or "edit". The setup wizard takes its mode from the
// query: "new=1" gives the additional company.
TEST_F(AppRoutesPages, FixedPathsWinOverTheCompanyProfile)
{
    const auto team = tabRouter();
    team->go(u"/company/team"_s);
    EXPECT_NE(qobject_cast<TeamScreen *>(team->currentPage()), nullptr);
    const auto edit = tabRouter();
    edit->go(u"/company/edit"_s);
    EXPECT_NE(qobject_cast<CompanyEditScreen *>(edit->currentPage()), nullptr);
    const auto router = tabRouter();
    router->go(u"/company/setup?new=1"_s);
    const auto *wizard = qobject_cast<CompanySetupWizardScreen *>(router->currentPage());
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->mode(), CompanySetupMode::AdditionalCompany);
}

// The two locations differ only in their last part, so the id must come out as "42" for one, and
// the other must not be taken for a ticket whose id is "create".
TEST_F(AppRoutesPages, SupportTicketCreateIsNotATicket)
{
    const auto router = tabRouter();
    router->go(locationOf(routeids::supportTicketDetail, { { u"id", u"42"_s } }));
    EXPECT_NE(qobject_cast<SupportTicketDetailScreen *>(router->currentPage()), nullptr);
    EXPECT_EQ(router->state().pathParameters.value(u"id"_s), u"42"_s);
    const auto create = tabRouter();
    create->go(locationOf(routeids::supportTicketCreate));
    EXPECT_NE(qobject_cast<CreateTicketScreen *>(create->currentPage()), nullptr);
}

// The same location is tried with both answers of the operator check; only the answer differs
// between the two routers.
TEST_F(AppRoutesPages, OperatorPagesOpenForOperatorsOnly)
{
    const auto member = tabRouter(false);
    member->go(u"/settings/admin-users"_s);
    EXPECT_EQ(member->state().location(), u"/dashboard"_s);
    const auto operatorRouter = tabRouter(true);
    operatorRouter->go(u"/settings/admin-users"_s);
    EXPECT_EQ(operatorRouter->state().location(), u"/settings/admin-users"_s);
}

TEST_F(AppRoutesPages, KeyedPagesAreNewForEachRecord)
{
    const auto router = tabRouter();
    router->go(u"/invite/abc"_s);
    // Guarded pointers, since the next navigation may delete the page. A plain pointer could then
    // equal the new page's address by chance if the memory were reused; a guarded one turns null.
    const QPointer<QWidget> first = router->currentPage();
    router->go(u"/invite/def"_s);
    EXPECT_NE(router->currentPage(), first.data());
    router->go(u"/projects/detail/7"_s);
    const QPointer<QWidget> plain = router->currentPage();
    // The record is still 7, but the added query alone must give a new page.
    router->go(u"/projects/detail/7?openChat=true"_s);
    EXPECT_NE(router->currentPage(), plain.data());
}

// A form not built yet names its section in the user's words, never the raw route, keeps what
// the navigation carried, and leads back to where the user came from.
TEST(PlaceholderPageTest, NamesItsSectionAndLeadsBack)
{
    const auto page = [](const router::RouteState &state) -> QWidget * {
        return new PlaceholderPage(state.name, state);
    };
    router::RouterOptions options;
    options.initialLocation = u"/dashboard"_s;
    // The variable has the namespace's name. Lookup of a name before "::" ignores variables, so
    // router::Route inside the initializer still means the type.
    router::Router router({ router::Route { .path = u"/dashboard"_s, .builder = page },
                              router::Route { .path = u"/settings/audit-log"_s,
                                  .name = u"/settings/audit-log"_s,
                                  .builder = page } },
        options);
    attachRouter(router);
    // The navigation carries a query and an extra value, so that both can be looked for in the
    // state the page keeps.
    router.go(u"/settings/audit-log?tab=files"_s, QVariant(3));
    auto *placeholder = qobject_cast<PlaceholderPage *>(router.currentPage());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->routeName(), u"/settings/audit-log"_s);
    EXPECT_EQ(placeholder->routeState().queryParameters.value(u"tab"_s), u"files"_s);
    EXPECT_EQ(placeholder->routeState().extra, QVariant(3));
    EXPECT_EQ(placeholder->findChild<QLabel *>(u"placeholderSection"_s)->text(), u"Settings"_s);
    for (const QLabel *label : placeholder->findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains(u'/')) << label->text().toStdString();

    placeholder->findChild<QAbstractButton *>(u"placeholderBack"_s)->click();
    EXPECT_EQ(router.state().location(), u"/dashboard"_s);
}

// Four ways to miss: no such path, a detail path without its id, one segment too many, and a
// different letter case. The page must report the location as asked, and as not found rather than
// as a failed redirect.
TEST_F(AppRoutesPages, UnknownLocationsReachTheNotFoundPage)
{
    for (const char *path :
        { "/nope", "/clients/detail", "/clients/detail/7/more", "/Dashboard" }) {
        const auto router = tabRouter();
        router->go(QString::fromUtf8(path));
        auto *notFound = qobject_cast<RouteNotFoundScreen *>(router->currentPage());
        ASSERT_NE(notFound, nullptr) << path;
        EXPECT_EQ(notFound->failure().location, QString::fromUtf8(path));
        EXPECT_FALSE(notFound->isRedirectFailure());
    }
}

TEST_F(AppRoutesPages, DashboardRaisesTheFirstKitchenRequestOnlyForKitchen)
{
    // The request is kept outside the container and the router, so one left by an earlier test is
    // taken away first.
    takeFirstKitchenRequest(false);
    tabRouter()->go(u"/dashboard?start=other"_s);
    EXPECT_FALSE(takeFirstKitchenRequest(false));
    // The temporary router is gone at the end of this statement, so the request has to outlive the
    // page that raised it. Taking it clears it, hence true once and then false.
    tabRouter()->go(u"/dashboard?start=kitchen"_s);
    EXPECT_TRUE(takeFirstKitchenRequest(false));
    EXPECT_FALSE(takeFirstKitchenRequest(false));
}

TEST_F(AppRoutesPages, FirstKitchenRequestIsTakenEvenWhenTheBoardHasProjects)
{
    takeFirstKitchenRequest(false);
    tabRouter()->go(u"/dashboard?start=kitchen"_s);
    // With projects on the board the answer is false, yet the request is used up: the next call,
    // which says there are none, gets false as well.
    EXPECT_FALSE(takeFirstKitchenRequest(true));
    EXPECT_FALSE(takeFirstKitchenRequest(false));
}

// Both routers stay alive through the comparison, so two different addresses mean two shells, even
// though the tables share one container. The last check makes sure that the scaffold found is the
// one that holds the current page.
TEST_F(AppRoutesPages, TwoTablesShareNoShell)
{
    const auto first = tabRouter();
    const auto second = tabRouter();
    first->go(u"/calendar"_s);
    second->go(u"/calendar"_s);
    const auto *firstShell = first->view()->findChild<QWidget *>(u"appScaffold"_s);
    const auto *secondShell = second->view()->findChild<QWidget *>(u"appScaffold"_s);
    ASSERT_NE(firstShell, nullptr);
    ASSERT_NE(secondShell, nullptr);
    EXPECT_NE(firstShell, secondShell);
    EXPECT_TRUE(firstShell->isAncestorOf(first->currentPage()));
}

} // namespace
