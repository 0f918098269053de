/*
 * Drives the dashboard's shell through real clicks, keys and window sizes, and checks what it
 * shows, where it navigates and what it stores. A test normally scripts server replies or sets
 * counts first, then signs a user in, then opens a route at a given width, because the user and
 * the width together decide between sidebar, bottom bar and drawer. Widgets are looked up by
 * object name, with the route as part of a tile's name. Results that arrive through the server, a
 * timer or an animation are polled with a time limit, while queued work is run by hand before a
 * direct check.
 */
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/common/shell/shell_navigation_bar.h"
#include "presentation/common/shell/workspace_tab_scope.h"
#include "presentation/features/dashboard/navigation/dashboard_drawer.h"
#include "presentation/features/dashboard/navigation/dashboard_sidebar.h"
#include "presentation/features/dashboard/navigation/permission_dialog.h"
#include "presentation/features/dashboard/navigation/sidebar_chrome.h"
#include "presentation/features/dashboard/navigation/sidebar_menu_tile.h"

#include "shell_fixture.h"

#include "support/render_folder.h"

#include "ui/buttons/button.h"
#include "ui/inline_message.h"
#include "ui/tooltip.h"

#include <QApplication>
#include <QCursor>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace dashboardshelltest {

using dashboardtest::companyUser;

const PermissionMap kEverything {};

// Joins the empty map with the owner role, so that only the kind of user differs between callers.
// The tests about locked entries call companyUser themselves, with a map that refuses a permission
// and the default role.
AuthUser userOfType(UserType type)
{
    return companyUser(kEverything, u"owner"_s, {}, type);
}

// One row per width and kind of user: which navigation the shell shows.
struct LayoutCase {
    const char *name;
    int width;
    UserType type;
    bool sidebar;
    bool bar;
    int labelled; // destinations whose label shows
    bool drawer;
};

class ShellLayouts : public dashboardtest::ShellFixture,
                     public testing::WithParamInterface<LayoutCase> { };

TEST_P(ShellLayouts, ShowNavigationByWidthAndUser)
{
    const LayoutCase &layout = GetParam();
    signIn(userOfType(layout.type));
    open(u"/dashboard"_s, layout.width);
    auto *sidebar = find<DashboardSidebar>(u"dashboardSidebar"_s);
    // A sidebar that was never built and one that is hidden both count as not shown, so the table
    // does not depend on which of the two the shell does.
    EXPECT_EQ(sidebar && sidebar->isVisible(), layout.sidebar);
    auto *bar = find<ShellNavigationBar>(u"shellNavigationBar"_s);
    const bool barShown = bar && bar->isVisible();
    EXPECT_EQ(barShown, layout.bar);
    // Labels are counted only while the bar shows. The 0 in the rows with a sidebar is therefore a
    // filler that is not compared.
    if (barShown) {
        int labelled = 0;
        for (int i = 0; i < bar->count(); ++i)
            labelled += bar->labelShown(i) ? 1 : 0;
        EXPECT_EQ(labelled, layout.labelled);
    }
    // This asks whether the drawer exists, not whether it is open: nothing in this test opens it.
    EXPECT_EQ(find<QWidget>(u"shellDrawer"_s) != nullptr, layout.drawer);
}

// The widths sit in pairs on both sides of a limit. From 379 to 380 the labels go from one to all,
// five for a Fabricator and three for a Professional. From 599 to 600 a Fabricator changes from
// bar and drawer to the sidebar, while the other two kinds keep the bar at 600 and 900. Moving a
// limit in the shell means moving both rows of its pair.
INSTANTIATE_TEST_SUITE_P(Table, ShellLayouts,
    testing::Values(LayoutCase { "business379", 379, UserType::Fabricator, false, true, 1, true },
        LayoutCase { "business380", 380, UserType::Fabricator, false, true, 5, true },
        LayoutCase { "business599", 599, UserType::Fabricator, false, true, 5, true },
        LayoutCase { "business600", 600, UserType::Fabricator, true, false, 0, false },
        LayoutCase { "business899", 899, UserType::Fabricator, true, false, 0, false },
        LayoutCase { "business900", 900, UserType::Fabricator, true, false, 0, false },
        LayoutCase { "professional379", 379, UserType::Professional, false, true, 1, false },
        LayoutCase { "professional380", 380, UserType::Professional, false, true, 3, false },
        LayoutCase { "professional600", 600, UserType::Professional, false, true, 3, false },
        LayoutCase { "homeowner900", 900, UserType::Homeowner, false, true, 3, false }),
    [](const auto &info) { return std::string(info.param.name); });

class ShellTest : public dashboardtest::ShellFixture { };

TEST_F(ShellTest, BarFollowsTheRouteAndGoesWhereChosen)
{
    signIn(userOfType(UserType::Fabricator));
    open(u"/notifications"_s, 500);
    auto *bar = find<ShellNavigationBar>(u"shellNavigationBar"_s);
    ASSERT_NE(bar, nullptr);
    // The bar has no destination of its own for /notifications here, so /settings is the one
    // marked as current.
    EXPECT_EQ(bar->routeAt(bar->currentIndex()), u"/settings"_s);
    // The bar is a single widget that draws its items, so the click is aimed at the middle of the
    // second item's rectangle, which leads to /projects/kanban for this user.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemRect(1).center());
    testsupport::runQueuedWork();
    EXPECT_EQ(path(), u"/projects/kanban"_s);
    EXPECT_EQ(bar->routeAt(bar->currentIndex()), u"/projects/kanban"_s);
    appRouter->go(u"/layout"_s);
    testsupport::runQueuedWork();
    // On /layout the bar is hidden but not destroyed, which is why the pointer taken at the start
    // can still be asked.
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(ShellTest, ChatsBadgeShowsTheUnreadCount)
{
    container.set(dashboardtest::shellUnread, qint64(120));
    signIn(userOfType(UserType::Professional));
    open(u"/settings"_s, 500);
    auto *bar = find<ShellNavigationBar>(u"shellNavigationBar"_s);
    ASSERT_NE(bar, nullptr);
    // 120 is above the two digits the badge has room for, so it reads "99+". The count reaches the
    // bar later than the page, hence the wait.
    EXPECT_TRUE(testsupport::waitUntil([&] { return bar->badge(u"/messages"_s) == u"99+"_s; }));
    // A failed count shows no number, not the last one.
    container.set(dashboardtest::shellUnread, qint64(-1));
    EXPECT_TRUE(testsupport::waitUntil([&] { return bar->badge(u"/messages"_s).isEmpty(); }));
}

TEST_F(ShellTest, DrawerOpensBelow600AndClosesOnNavigation)
{
    signIn(userOfType(UserType::Fabricator));
    open(u"/dashboard"_s, 500);
    QWidget *menu = AppScaffold::mobileMenuButton(scaffold());
    ASSERT_NE(menu, nullptr);
    // The button is given a parent and shown by hand because this test has no page header to hold
    // it. It is deleted at the end of the test, which also takes it out of the scaffold's
    // children, so the scaffold does not delete it a second time.
    menu->setParent(scaffold());
    menu->show();
    QTest::mouseClick(menu, Qt::LeftButton);
    ASSERT_TRUE(scaffold()->isDrawerOpen());
    auto *drawer = find<DashboardDrawer>(u"dashboardDrawer"_s);
    ASSERT_NE(drawer, nullptr);
    // The count comes from the server after the drawer has opened. The tile is looked up again on
    // each poll, so a drawer that rebuilds its entries meanwhile leaves no stale pointer behind.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        auto *reminders = drawer->findChild<SidebarMenuTile *>(u"sidebarTile:/reminders"_s);
        return reminders && reminders->shownCount() == 4;
    }));
    auto *settings = drawer->findChild<SidebarMenuTile *>(u"sidebarTile:/settings"_s);
    ASSERT_NE(settings, nullptr);
    QTest::mouseClick(settings, Qt::LeftButton);
    testsupport::runQueuedWork();
    EXPECT_EQ(path(), u"/settings"_s);
    // Settings is not a workspace route, so the drawer is gone with the scrim.
    EXPECT_FALSE(scaffold()->isDrawerOpen());
    delete menu;
}

TEST_F(ShellTest, EscapeClosesTheDrawer)
{
    signIn(userOfType(UserType::Fabricator));
    open(u"/clients"_s, 500);
    scaffold()->openDrawer();
    ASSERT_TRUE(scaffold()->isDrawerOpen());
    // The key is sent to the drawer itself, so the test does not depend on which widget has the
    // focus after opening.
    QTest::keyClick(find<QWidget>(u"shellDrawer"_s), Qt::Key_Escape);
    EXPECT_FALSE(scaffold()->isDrawerOpen());
}

TEST_F(ShellTest, WideWindowHasNoMenuButton)
{
    signIn(userOfType(UserType::Fabricator));
    open(u"/dashboard"_s, 1280);
    EXPECT_EQ(AppScaffold::mobileMenuButton(scaffold()), nullptr);
}

TEST_F(ShellTest, SidebarCollapsesWithMouseAndExpandsWithKeys)
{
    signIn(userOfType(UserType::Fabricator));
    open(u"/dashboard"_s, 1280);
    auto *sidebar = find<DashboardSidebar>(u"dashboardSidebar"_s);
    ASSERT_NE(sidebar, nullptr);
    // Placed in its window, the sidebar takes its width at once: it does not slide open.
    EXPECT_EQ(sidebar->width(), DashboardSidebar::kExpandedWidth);
    EXPECT_FALSE(sidebar->inputLocked());
    QTest::mouseClick(sidebar->findChild<QWidget *>(u"sidebarToggle"_s), Qt::LeftButton);
    // The lock lasts only as long as the slide, so it has to be seen before waiting for the final
    // width. The order is locked, then collapsed, then unlocked; looking for the lock last would
    // miss it.
    EXPECT_TRUE(testsupport::waitUntil([&] { return sidebar->inputLocked(); }, 150ms));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return sidebar->width() == DashboardSidebar::kCollapsedWidth; }, 1s));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !sidebar->inputLocked(); }, 1s));
    // The choice is written to the store under this key as an explicit true, and expanding again
    // below writes false instead of removing the key.
    EXPECT_EQ(preferences.store().getBool(u"dashboard_sidebar_collapsed"_s), true);

    // Looked up again instead of reusing the widget clicked above, so that the key reaches the
    // button that exists after the collapse.
    auto *toggle = sidebar->findChild<QWidget *>(u"sidebarToggle"_s);
    ASSERT_NE(toggle, nullptr);
    toggle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return sidebar->width() == DashboardSidebar::kExpandedWidth; }, 1s));
    EXPECT_EQ(preferences.store().getBool(u"dashboard_sidebar_collapsed"_s), false);
}

// Focus that moves on by itself (a focused view goes away, the window is activated) must never
// rest on the product's mark: it would show a ring on something nobody chose.
TEST_F(ShellTest, FocusMovingOnNeverRestsOnTheBrandLogo)
{
    signIn(userOfType(UserType::Fabricator));
    open(u"/dashboard"_s, 1280);
    auto *logo = find<SidebarLogo>(u"sidebarLogo"_s);
    ASSERT_NE(logo, nullptr);
    ASSERT_TRUE(logo->isVisible());
    // The Tab order in a window is a ring, so 200 steps can go round it more than once. The check
    // stops at the first step that lands on the logo and names that step.
    for (int step = 0; step < 200; ++step) {
        QWidget *focused = window->focusWidget();
        // With nothing focused yet, the key goes to the window, which then hands the focus to the
        // first widget in the order.
        QTest::keyClick(focused ? focused : window, Qt::Key_Tab);
        ASSERT_NE(window->focusWidget(), logo) << "after " << step << " steps";
    }
}

// The entries that look chosen: the page's own, and any with a hover, press or focus layer.
QStringList highlightedEntries(const QWidget *window)
{
    QStringList shown;
    for (const SidebarMenuTile *tile : window->findChildren<SidebarMenuTile *>()) {
        // Hidden tiles are left out, since a highlight nobody can see does not count. A tile that
        // is both current and hovered is listed once, so a clean result is a list with exactly one
        // route.
        if (tile->isVisible() && (tile->isCurrent() || tile->stateOpacity() > 0))
            shown.append(tile->item().route);
    }
    return shown;
}

// A visible tooltip is a window of its own, so the search goes through the application's top-level
// widgets instead of the children of the window under test.
QStringList shownTooltips()
{
    QStringList shown;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (const auto *tip = qobject_cast<ui::Tooltip *>(top); tip && tip->isVisible())
            shown.append(tip->text());
    }
    return shown;
}

// Going from entry to entry with the mouse, in a window 800 wide (the sidebar folded to its
// icons, each with a tooltip) and one 1280 wide (the sidebar whole): once the pointer rests on
// the page, one entry is current and no tooltip is left on screen.
TEST_F(ShellTest, EntriesChosenWithTheMouseLeaveOneHighlightAndNoTooltip)
{
    signIn(userOfType(UserType::Fabricator));
    for (const int width : { 800, 1280 }) {
        SCOPED_TRACE(width);
        open(u"/dashboard"_s, width);
        // Focus moves only within the active window, as the user's is.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        auto *sidebar = find<DashboardSidebar>(u"dashboardSidebar"_s);
        ASSERT_NE(sidebar, nullptr);
        // At 800 the sidebar must be collapsed and at 1280 it must not be; the loop is pointless
        // if both widths give the same form.
        ASSERT_EQ(sidebar->isCollapsed(), width < 1280);
        // /orders comes first and last, so the round also returns to an entry that was current
        // before and has since lost its highlight.
        for (const QString &route : { u"/orders"_s, u"/quotes"_s, u"/invoices"_s, u"/orders"_s }) {
            SCOPED_TRACE(route.toStdString());
            auto *tile = find<SidebarMenuTile>(u"sidebarTile:"_s + route);
            ASSERT_NE(tile, nullptr);
            // The pointer moves onto the tile before the click, as a hand would do it, so the
            // hover layer and the tooltip's delay have a chance to start. Without it there would
            // be nothing left behind to check for.
            QTest::mouseMove(tile, tile->rect().center());
            QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
            testsupport::runQueuedWork();
            ASSERT_EQ(path(), route);
            // This point is 40 pixels in from the right edge at half height, which lies on the
            // page and well away from the sidebar at both widths.
            QTest::mouseMove(window, QPoint(window->width() - 40, window->height() / 2));
            testsupport::runQueuedWork();
            EXPECT_EQ(highlightedEntries(window), QStringList { route });
            // Focus left behind by the rebuilt sidebar shows no ring, and so starts no tooltip.
            const auto *focused = qobject_cast<ui::StateButton *>(QApplication::focusWidget());
            EXPECT_FALSE(focused && focused->focusVisible())
                << "a ring on " << focused->objectName().toStdString();
            // Looking once would miss a tooltip that appears after a delay, so the list has to
            // stay empty for the whole 700 ms.
            EXPECT_TRUE(testsupport::holdsFor([] { return shownTooltips().isEmpty(); }, 700ms))
                << shownTooltips().join(u", "_s).toStdString();
        }
    }
    // The pointer leaves every window: resting where it is, it would hover the next test's page.
    QCursor::setPos(QPoint(-10000, -10000));
}

// While the signed-in address waits for its link, a bar above the pages says so and opens the
// verification page; a verified address has no bar.
TEST_F(ShellTest, AnUnverifiedAddressIsOfferedItsVerificationAboveThePages)
{
    AuthUser user = userOfType(UserType::Fabricator);
    user.email = u"rita@oak.com"_s;
    signIn(user);
    open(u"/dashboard"_s, 1280);
    auto *banner = find<QWidget>(u"emailVerificationBanner"_s);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    auto *message = banner->findChild<ui::InlineMessage *>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->message().contains(u"rita@oak.com"_s)) << message->message().toStdString();
    auto *verify = banner->findChild<ui::Button *>();
    ASSERT_NE(verify, nullptr);
    EXPECT_EQ(verify->text(), u"Verify Email"_s);
    // In a narrow window the message wraps beside its action, which stays whole.
    window->resize(500, 720);
    testsupport::runQueuedWork();
    // At least the width of its size hint means the button's text is not squeezed; the next check
    // makes sure the bar did not keep that width by running past the window's edge.
    EXPECT_GE(verify->width(), verify->sizeHint().width());
    EXPECT_LE(banner->geometry().right(), window->width());
    window->grab().save(testsupport::renderFolder() + u"/email-verification-bar-500.png"_s);
    QTest::mouseClick(verify, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return path() == u"/email-verification"_s; }))
        << path().toStdString();

    // The same user signs in again, now with a verification time, and the bar must react to that
    // change. The banner pointer from before is asked, so the bar is expected to hide and not to
    // be deleted.
    user.emailVerifiedAt = DateTime::currentUtc();
    signIn(user);
    container.settle();
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(ShellTest, NarrowWindowFoldsTheSidebarWithoutTouchingThePreference)
{
    signIn(userOfType(UserType::Fabricator));
    open(u"/dashboard"_s, 1200);
    auto *sidebar = find<DashboardSidebar>(u"dashboardSidebar"_s);
    ASSERT_NE(sidebar, nullptr);
    // Only the window's width changes here, so the fold that follows is the layout's doing and not
    // the user's choice.
    window->resize(800, 720);
    EXPECT_TRUE(testsupport::waitUntil([&] { return sidebar->isCollapsed(); }, 1s));
    // In a narrow window the toggle opens the sidebar for the moment only. The preference stays as
    // it was, as the next checks show.
    QTest::mouseClick(sidebar->findChild<QWidget *>(u"sidebarToggle"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !sidebar->isCollapsed(); }, 1s));
    EXPECT_FALSE(container.read(dashboardPreferencesProvider).sidebarCollapsed);
    // Asking whether the key exists is stricter than reading its value: a stored false would read
    // the same as no choice at all, yet it would mean that something had been written.
    EXPECT_FALSE(preferences.store().contains(u"dashboard_sidebar_collapsed"_s));
    window->resize(1200, 720);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !sidebar->isCollapsed(); }, 1s));
}

TEST_F(ShellTest, SidebarCountersComeFromTheBackend)
{
    signIn(companyUser({ { u"invoices.view"_s, false } }));
    open(u"/dashboard"_s, 1280);
    auto *sidebar = find<DashboardSidebar>(u"dashboardSidebar"_s);
    ASSERT_NE(sidebar, nullptr);
    // Finds the tile anew on each call, because the polling below may run while the sidebar is
    // replacing its entries.
    const auto tile = [&](const QString &route) {
        return sidebar->findChild<SidebarMenuTile *>(u"sidebarTile:"_s + route);
    };
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return tile(u"/reminders"_s) && tile(u"/reminders"_s)->shownCount() == 4; }));
    // The member lacks invoices.view and calendar.view: those entries are locked, uncounted.
    for (const QString &route : { u"/invoices"_s, u"/calendar"_s }) {
        ASSERT_NE(tile(route), nullptr);
        EXPECT_TRUE(tile(route)->item().permissionLocked);
        // A locked entry must report 0 even though the counters have arrived by now, which the
        // wait for the reminders count made sure of.
        EXPECT_EQ(tile(route)->shownCount(), 0);
    }
    EXPECT_EQ(sidebar->activeRoute(), u"/dashboard"_s);
}

TEST_F(ShellTest, FoldingASectionHidesItsEntriesOnlyWhenExpanded)
{
    signIn(userOfType(UserType::Fabricator));
    open(u"/dashboard"_s, 1280);
    auto *sidebar = find<DashboardSidebar>(u"dashboardSidebar"_s);
    ASSERT_NE(sidebar, nullptr);
    // Clicking a section's header folds it. The fold is stored by the section's name, so the value
    // checked below is "Reports".
    QTest::mouseClick(sidebar->findChild<QWidget *>(u"sidebarSection:Reports"_s), Qt::LeftButton);
    testsupport::runQueuedWork();
    const auto visibleTile = [&](const QString &route) {
        auto *tile = sidebar->findChild<SidebarMenuTile *>(u"sidebarTile:"_s + route);
        return tile && tile->isVisible();
    };
    EXPECT_FALSE(visibleTile(u"/analytics"_s));
    EXPECT_EQ(
        preferences.store().getString(u"dashboard_collapsed_sidebar_sections"_s), u"Reports"_s);
    // The rebuilt header turns its arrow from down to right instead of jumping there.
    const auto arrowTurn = [&] {
        auto *header = sidebar->findChild<SidebarSectionHeader *>(u"sidebarSection:Reports"_s);
        // A missing header gives 1.0, a value the arrow does not end on, so the wait for -0.25
        // fails instead of reading through a null pointer.
        return header ? header->arrowTurn() : 1.0;
    };
    // -0.25 is a quarter turn back, the arrow's resting place when folded. Right after the click
    // it must still be above that, which shows that it is on its way; the wait then sees it
    // arrive.
    EXPECT_GT(arrowTurn(), -0.25);
    EXPECT_TRUE(testsupport::waitUntil([&] { return arrowTurn() == -0.25; }, 1s));
    // This collapses the sidebar to its icons. The fold applies only to the expanded form, so
    // /analytics shows again although its section is still stored as folded.
    sidebar->toggle();
    EXPECT_TRUE(testsupport::waitUntil([&] { return visibleTile(u"/analytics"_s); }, 1s));
}

TEST_F(ShellTest, LockedEntryAsksForAccessOnce)
{
    // The 200 ms delay keeps the request under way while the test clicks a second time and looks
    // at the sending state. With an immediate reply those checks could come too late.
    server.script("POST", u"/api/v1/access-requests"_s,
        testsupport::ScriptedReply::json(200, { { "success", true }, { "message", "Sent!" } })
            .withDelay(200));
    signIn(companyUser({ { u"invoices.view"_s, false } }));
    open(u"/dashboard"_s, 1280);
    auto *sidebar = find<DashboardSidebar>(u"dashboardSidebar"_s);
    ASSERT_NE(sidebar, nullptr);
    // The entry lies below the fold of a 720 high window; a click reaches it as a tap would.
    sidebar->findChild<SidebarMenuTile *>(u"sidebarTile:/commissions"_s)->click();
    PermissionDialog *dialog = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        dialog = window->findChild<PermissionDialog *>();
        return dialog != nullptr;
    }));
    EXPECT_EQ(path(), u"/dashboard"_s);
    // The dialog may be deleted once it closes, and a QPointer becomes null when that happens. The
    // wait below therefore accepts either a hidden dialog or one that is gone.
    QPointer<PermissionDialog> alive(dialog);
    dialog->requestButton()->click();
    // The second click falls while the first request is under way and must not send another; the
    // count of POST requests at the end proves it.
    dialog->requestButton()->click();
    EXPECT_EQ(dialog->phase(), PermissionDialog::Phase::sending);
    EXPECT_TRUE(dialog->findChild<QWidget *>(u"permissionSpinner"_s)->isVisible());
    EXPECT_FALSE(dialog->requestButton()->isEnabled());
    EXPECT_TRUE(testsupport::waitUntil([&] { return !alive || !alive->isVisible(); }));
    // The server also records the requests that fill the dashboard, so only those with the POST
    // method are counted.
    const auto posts = std::count_if(server.requests().cbegin(), server.requests().cend(),
        [](const auto &request) { return request.method == "POST"; });
    EXPECT_EQ(posts, 1);
}

TEST_F(ShellTest, FailedAccessRequestCanBeSentAgain)
{
    server.script("POST", u"/api/v1/access-requests"_s,
        testsupport::ScriptedReply::json(500, { { "success", false }, { "message", "Down" } }));
    signIn(companyUser({ { u"invoices.view"_s, false } }));
    open(u"/dashboard"_s, 1280);
    auto *sidebar = find<DashboardSidebar>(u"dashboardSidebar"_s);
    // The sheet is opened directly instead of through a locked tile, since only its handling of a
    // failed reply matters here.
    auto *dialog = showPermissionSheet(sidebar, container, u"Invoices"_s, u"invoices.view"_s);
    dialog->requestButton()->click();
    // The phase turns to sending within the click itself, so idle here means that the failed reply
    // has come back. The dialog must then stay open with its button enabled, ready for another
    // try.
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return dialog->phase() == PermissionDialog::Phase::idle; }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->requestButton()->isEnabled());
}

TEST_F(ShellTest, MemberDrawerDropsLockedEntriesTheSidebarShowsLocked)
{
    signIn(companyUser({ { u"invoices.view"_s, false } }));
    open(u"/dashboard"_s, 500);
    scaffold()->openDrawer();
    auto *drawer = find<DashboardDrawer>(u"dashboardDrawer"_s);
    ASSERT_NE(drawer, nullptr);
    // The drawer leaves out an entry the member may not open, while the sidebar keeps it with a
    // lock. The reminders check that follows shows that the drawer was filled at all, so the
    // missing tile is not just an empty drawer.
    EXPECT_EQ(drawer->findChild<SidebarMenuTile *>(u"sidebarTile:/invoices"_s), nullptr);
    EXPECT_NE(drawer->findChild<SidebarMenuTile *>(u"sidebarTile:/reminders"_s), nullptr);
}

} // namespace dashboardshelltest

namespace dashboardshelltest {

TEST_F(ShellTest, MaximizedTabHidesTheSidebarOnlyWhereTabsFit)
{
    signIn(userOfType(UserType::Fabricator));
    open(u"/clients"_s, 1280);
    auto *sidebar = find<DashboardSidebar>(u"dashboardSidebar"_s);
    ASSERT_NE(sidebar, nullptr);
    // Kept only to be compared at the end: the same address after hiding, resizing and showing
    // proves that the page was carried through and not replaced.
    QWidget *page = find<QWidget>(u"page"_s);
    scaffold()->setSidebarHidden(true);
    EXPECT_FALSE(sidebar->isVisible());
    // The request to hide is still set at 800, but it has no effect at that width, so the sidebar
    // returns. Widening the window hides it again without a second call, which shows that the
    // request was remembered.
    window->resize(800, 720);
    EXPECT_TRUE(testsupport::waitUntil([&] { return sidebar->isVisible(); }, 1s));
    window->resize(1280, 720);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !sidebar->isVisible(); }, 1s));
    scaffold()->setSidebarHidden(false);
    EXPECT_TRUE(sidebar->isVisible());
    // The page was never built again.
    EXPECT_EQ(find<QWidget>(u"page"_s), page);
}

TEST_F(ShellTest, InsideAWorkspaceTabOnlyThePageShows)
{
    signIn(userOfType(UserType::Fabricator));
    open(u"/dashboard"_s, 1280);
    auto *page = new QLabel(u"tab page"_s);
    AppScaffoldViews views;
    // This view could build a sidebar if the scaffold asked for it, so finding none below shows
    // that the scaffold leaves it out inside a tab and not that it had none to show.
    views.sidebar = [this] { return new DashboardSidebar(container); };
    // A tab's router builds its page before the tab frames it.
    auto *tabScaffold = new AppScaffold(container, page, std::move(views));
    WorkspaceTabScope tab(tabScaffold);
    tab.resize(1280, 720);
    tab.show();
    testsupport::runQueuedWork();
    // The page is a direct child of the scaffold, with no shell body in between.
    EXPECT_EQ(page->parentWidget(), tabScaffold);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(tabScaffold->findChild<DashboardSidebar *>(), nullptr);
    EXPECT_EQ(tabScaffold->findChild<ShellNavigationBar *>(), nullptr);
    EXPECT_EQ(tabScaffold->findChild<QWidget *>(u"shellBody"_s), nullptr);
    // The window's own shell is still the one the drawer and menu button reach.
    EXPECT_EQ(AppScaffold::current(), scaffold());
}

} // namespace dashboardshelltest
