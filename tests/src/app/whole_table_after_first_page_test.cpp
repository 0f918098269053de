#include "app/whole_table_after_first_page.h"

#include "core/route_ids/entry_route_ids.h"

#include "router/router.h"

#include "support/paint_log.h"
#include "support/wait.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::runQueuedWork;
using testsupport::waitUntil;

namespace {

router::Route labelRoute(const QString &path)
{
    return { .path = path, .builder = [](const router::RouteState &) -> QWidget * {
                return new QLabel(u"Torvanel"_s);
            } };
}

router::Route fieldRoute(const QString &path)
{
    return { .path = path, .builder = [](const router::RouteState &) -> QWidget * {
                auto *field = new QLineEdit;
                field->setObjectName(u"email"_s);
                return field;
            } };
}

// The splash and a sign-in page first; the whole table adds a page only it has.
class FirstPageAction : public testing::Test {
protected:
    std::vector<router::Route> firstRoutes()
    {
        return { labelRoute(routeids::splash.path.toString()),
            fieldRoute(routeids::login.path.toString()) };
    }

    router::RouterOptions options()
    {
        router::RouterOptions options;
        options.initialLocation = routeids::splash.path.toString();
        options.wholeTable = [this] {
            ++wholeTables;
            std::vector<router::Route> routes = firstRoutes();
            routes.push_back(labelRoute(u"/dashboard"_s));
            return routes;
        };
        return options;
    }

    int wholeTables = 0;
    // What runs alongside, and how many whole tables the router had taken by then.
    int alongside = 0;
    int wholeTablesBefore = -1;
};

// The start's deferred work waits for the user's first key on the first page past the splash:
// the key itself is handled first, the whole table and the work then come once, in that order.
TEST_F(FirstPageAction, TheWholeTableAndTheWorkAlongsideComeBehindTheFirstKeyOnThePage)
{
    router::Router router(firstRoutes(), options());
    completeRoutesAfterFirstPage(router, [this] {
        ++alongside;
        wholeTablesBefore = wholeTables;
    });
    QMainWindow window;
    window.resize(400, 300);
    window.setCentralWidget(router.view());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A key on the splash is no action on a page.
    QTest::keyClick(&window, Qt::Key_A);

    router.go(routeids::login.path.toString());
    auto *field = qobject_cast<QLineEdit *>(router.currentPage());
    ASSERT_NE(field, nullptr);
    testsupport::PaintLog log(field);
    ASSERT_TRUE(waitUntil([&] { return !log.painted.isEmpty(); }));
    runQueuedWork();
    EXPECT_EQ(alongside, 0);
    EXPECT_EQ(wholeTables, 0);

    field->setFocus();
    QTest::keyClick(field, Qt::Key_B);
    EXPECT_EQ(field->text(), u"b"_s);
    ASSERT_TRUE(waitUntil([&] { return alongside == 1; }));
    EXPECT_EQ(wholeTablesBefore, 1);

    QTest::keyClick(field, Qt::Key_C);
    runQueuedWork();
    EXPECT_EQ(alongside, 1);
    EXPECT_EQ(wholeTables, 1);
    router.go(u"/dashboard"_s);
    EXPECT_EQ(router.state().matchedLocation, u"/dashboard"_s);
}

// Without work alongside the router alone takes its whole table behind the first key.
TEST_F(FirstPageAction, WithNothingAlongsideTheWholeTableStillComes)
{
    router::Router router(firstRoutes(), options());
    completeRoutesAfterFirstPage(router);
    QMainWindow window;
    window.setCentralWidget(router.view());
    window.show();
    router.go(routeids::login.path.toString());
    auto *field = qobject_cast<QLineEdit *>(router.currentPage());
    ASSERT_NE(field, nullptr);
    testsupport::PaintLog log(field);
    ASSERT_TRUE(waitUntil([&] { return !log.painted.isEmpty(); }));
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return wholeTables == 1; }));
}

} // namespace
