/*
 * Runs the application's router with its real route table, while the test supplies the session,
 * the permissions and the outlets for reports. A change of session or permissions can lead to a
 * notice, after which the redirect runs again and the location may change, so tests give the event
 * loop a turn before they look. Further tests build failure events from plain values and lay out
 * the not-found page with a long address.
 */
#include "core/router/app_router.h"

#include "core/router/route_not_found_screen.h"
#include "core/router/router_session_provider.h"
#include "pages/app_route_table.h"

#include "support/printers.h"
#include "support/wait.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const RouterSession kCompanyMember { .status = AuthStatus::authenticated,
    .hasUser = true,
    .email = u"b@shop.example"_s,
    .hasCompany = true };
const RouterPermissions kPermissionsAnswered {
    .isLoading = false, .locationPermissionAsked = true, .notificationPermissionAsked = true
};

class AppRouter : public testing::Test {
protected:
    state::Container container;
    QList<reporter::Event> reports;
    QStringList reportedLocations;

    void SetUp() override
    {
        // Set before a test reads the router, so that it works with the real table and its reports
        // land in this fixture's lists.
        container.overrideWithValue(appRouteTableProvider, AppRouteTable(&buildAppRoutes));
        container.overrideWithValue(routeFailureReportProvider,
            RouteFailureReport([this](const reporter::Event &event) { reports.append(event); }));
        container.overrideWithValue(routeLocationReportProvider,
            RouteLocationReport(
                [this](const QString &location) { reportedLocations.append(location); }));
    }

    QString location() { return container.read(appRouterProvider)->state().location(); }
};

TEST_F(AppRouter, ColdStartWaitsOnTheSplashUntilTheSessionIsKnown)
{
    container.set(routerSessionProvider, RouterSession { .status = AuthStatus::loading });
    container.settle();
    EXPECT_EQ(location(), u"/splash"_s);

    container.set(routerSessionProvider, RouterSession { .status = AuthStatus::unauthenticated });
    // The change reaches the router through the event loop, hence the wait instead of a direct
    // comparison.
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/auth/login"_s; }));

    container.set(routerSessionProvider, kCompanyMember);
    // With the permissions left unanswered the member could stop at a prompt instead of the
    // dashboard.
    container.set(routerPermissionsProvider, kPermissionsAnswered);
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/dashboard"_s; }));
    EXPECT_TRUE(reportedLocations.contains(u"/splash"_s));
}

TEST_F(AppRouter, ChangesInOneTurnRunTheRedirectOnce)
{
    const auto listenable = container.read(authNotifierListenableProvider);
    container.settle();
    QSignalSpy changed(listenable.get(), &AuthNotifierListenable::changed);
    container.set(routerSessionProvider, RouterSession { .status = AuthStatus::loading });
    container.set(routerSessionProvider, kCompanyMember);
    container.set(routerPermissionsProvider, kPermissionsAnswered);
    container.settle();
    EXPECT_TRUE(testsupport::waitUntil([&] { return changed.count() > 0; }));
    // The wait ends at the first notice; another turn gives a second one the chance to arrive and
    // fail the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(AppRouter, ChangesTheRedirectIgnoresMakeNoNotice)
{
    container.set(routerSessionProvider, kCompanyMember);
    container.set(routerPermissionsProvider, kPermissionsAnswered);
    const auto listenable = container.read(authNotifierListenableProvider);
    // A notice owed to the first two settings must be delivered before the spy exists, or it would
    // count against the changes under test.
    container.settle();
    QCoreApplication::processEvents();
    QSignalSpy changed(listenable.get(), &AuthNotifierListenable::changed);
    RouterSession newCompany = kCompanyMember;
    newCompany.email = u"c@shop.example"_s;
    container.set(routerSessionProvider, newCompany);
    RouterPermissions granted = kPermissionsAnswered;
    // The location question is already answered, so holding the permission as well cannot bring up
    // or remove its prompt.
    granted.hasLocationPermission = true;
    container.set(routerPermissionsProvider, granted);
    container.settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(AppRouter, UnknownLocationIsReportedOnce)
{
    container.set(routerSessionProvider, kCompanyMember);
    container.set(routerPermissionsProvider, kPermissionsAnswered);
    const auto router = container.read(appRouterProvider);
    router->go(u"/nope?x=1"_s);
    ASSERT_NE(qobject_cast<RouteNotFoundScreen *>(router->currentPage()), nullptr);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].message, u"Route not found: /nope?x=1"_s);
    EXPECT_EQ(reports[0].tags.value(u"route_authenticated"_s), u"true"_s);
    EXPECT_EQ(reports[0].tags.value(u"route_failure"_s), u"no_match"_s);
}

TEST_F(AppRouter, OperatorPagesAreClosedToMembers)
{
    container.set(routerSessionProvider, kCompanyMember);
    container.set(routerPermissionsProvider, kPermissionsAnswered);
    const auto router = container.read(appRouterProvider);
    router->go(u"/settings/admin-company/5"_s);
    // The location is compared straight after go(), without a turn of the event loop, so the
    // redirect has to run within the call.
    EXPECT_EQ(router->state().location(), u"/dashboard"_s);
}

struct ReportCase {
    const char *name;
    const char *error;
    const char *message;
    const char *failureTag;
};

class RouteFailureReports : public testing::TestWithParam<ReportCase> { };

TEST_P(RouteFailureReports, TellRedirectFailuresFromMissingRoutes)
{
    const ReportCase &c = GetParam();
    // Only the error text varies between rows, and it decides message and tag: a loop and too many
    // redirects are both reported as a redirect loop, a missing route as not found. The flags
    // become the words true and false, and the error itself stays unchanged in the context.
    const reporter::Event event = routeFailureEvent({ .location = u"/a"_s,
        .matchedLocation = u"/a"_s,
        .authenticated = false,
        .needsUserType = true,
        .error = QString::fromUtf8(c.error) });
    EXPECT_EQ(event.message, QString::fromUtf8(c.message));
    EXPECT_EQ(event.tags.value(u"route_failure"_s), QString::fromUtf8(c.failureTag));
    EXPECT_EQ(event.tags.value(u"route_missed"_s), u"/a"_s);
    EXPECT_EQ(event.tags.value(u"route_is_web"_s), u"false"_s);
    EXPECT_EQ(event.tags.value(u"route_needs_user_type"_s), u"true"_s);
    EXPECT_EQ(event.contexts["route"]["error"], c.error);
}

INSTANTIATE_TEST_SUITE_P(Table, RouteFailureReports,
    testing::Values(ReportCase { "loop", "redirect loop detected: /a => /b => /a",
                        "Route redirect loop: /a", "redirect" },
        ReportCase {
            "tooMany", "too many redirects: /a => /b", "Route redirect loop: /a", "redirect" },
        ReportCase { "noMatch", "no route for location: /a", "Route not found: /a", "no_match" }),
    [](const auto &info) { return std::string(info.param.name); });

// An address with no blank in it must still wrap inside a narrow page and read as given.
TEST(RouteNotFoundPage, ALongAddressWrapsInsideTheColumn)
{
    // The start has 10 characters, the repeated id 160 and the rest 42: 212 without a blank, far
    // more than one line of a 360 pixel page holds.
    const QString location = u"/projects/"_s + u"a1b2c3d4"_s.repeated(20)
        + u"/files?folder=kitchen-drawings&sort=newest"_s;
    RouteNotFoundScreen page({ .location = location }, {});
    page.resize(360, 640);
    page.show();
    // The label's geometry can be relied on only after the page has been shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    const auto *address = page.findChild<QLabel *>(u"routeNotFoundLocation"_s);
    ASSERT_NE(address, nullptr);
    EXPECT_TRUE(page.rect().contains(address->geometry()))
        << address->geometry().width() << " wide in a page of " << page.width();
    // The text is laid out a second time at the label's width. WordWrap does not split a word, so
    // a stretch without a place to break would give a line whose natural width exceeds the label,
    // which the geometry check above cannot show.
    QTextLayout lines(address->text(), address->font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    lines.setTextOption(wrapping);
    lines.beginLayout();
    qreal widest = 0;
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(address->width());
        widest = std::max(widest, line.naturalTextWidth());
    }
    lines.endLayout();
    EXPECT_LE(widest, address->width());
    // Zero width spaces may mark where the address can break; without them the text must equal the
    // address character for character.
    EXPECT_EQ(QString(address->text()).remove(QChar(0x200B)), location);
}

} // namespace
