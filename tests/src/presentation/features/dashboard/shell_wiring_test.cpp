#include "presentation/common/company/facility_scope_switcher.h"
#include "presentation/common/shell/workspace_host.h"
#include "presentation/common/shell/workspace_tab_scope.h"
#include "presentation/features/dashboard/navigation/dashboard_drawer.h"
#include "presentation/features/dashboard/navigation/dashboard_sidebar.h"
#include "presentation/features/dashboard/navigation/sidebar_menu_tile.h"

#include "shell_fixture.h"

#include "ui/popup_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace shellwiringtest {

using dashboardtest::companyUser;

AuthUser businessUser(ApprovalStatus approval = ApprovalStatus::Approved)
{
    AuthUser user = companyUser({}, u"owner"_s);
    user.company->approvalStatus = approval;
    return user;
}

// The shell at 1280 wide with its workspace host, and tabs whose routers build the same shell.
class ShellWiringTest : public dashboardtest::ShellFixture {
protected:
    WorkspaceTabsState tabs() { return container.read(workspaceTabsProvider); }
    void openTab(const QString &route)
    {
        container.notifier(workspaceTabsProvider)->open({ route, route, u"tab"_s, {} });
        settle();
    }
    void settle()
    {
        container.settle();
        testsupport::runQueuedWork();
    }
    [[nodiscard]] QString tabPath(int index) { return tabs().tabs.at(index).currentRoute(); }
    [[nodiscard]] DashboardSidebar *sidebar() const
    {
        return find<DashboardSidebar>(u"dashboardSidebar"_s);
    }
    void clickEntry(const QString &route)
    {
        auto *tile = sidebar()->findChild<SidebarMenuTile *>(u"sidebarTile:"_s + route);
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        settle();
    }
};

TEST_F(ShellWiringTest, TheWideShellHoldsThePageInTheWorkspaceHost)
{
    signIn(businessUser());
    open(u"/dashboard"_s, 1280);
    auto *host = find<WorkspaceHost>(u"workspaceHost"_s);
    ASSERT_NE(host, nullptr);
    QWidget *page = find<QWidget>(u"page"_s);
    EXPECT_TRUE(host->isAncestorOf(page));
    EXPECT_TRUE(page->isVisible());
}

TEST_F(ShellWiringTest, SidebarEntriesLandInTheActiveTabOrTheMainRouter)
{
    signIn(businessUser());
    open(u"/dashboard"_s, 1280);
    openTab(u"/clients"_s);
    ASSERT_EQ(tabs().activeIndex, 1);

    clickEntry(u"/invoices"_s);
    EXPECT_EQ(tabPath(0), u"/invoices"_s);
    EXPECT_EQ(path(), u"/dashboard"_s);

    QTest::mouseClick(sidebar()->findChild<QWidget *>(u"sidebarSearch"_s), Qt::LeftButton);
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return tabPath(0) == u"/global-search-results"_s; }, 1s));
    EXPECT_EQ(path(), u"/dashboard"_s);

    container.notifier(workspaceTabsProvider)->activate(0);
    settle();
    clickEntry(u"/calendar"_s);
    EXPECT_EQ(path(), u"/calendar"_s);
    EXPECT_EQ(tabPath(0), u"/global-search-results"_s);
}

TEST_F(ShellWiringTest, TheSidebarHighlightsTheEntryOfThePageOnScreen)
{
    signIn(businessUser());
    open(u"/dashboard"_s, 1280);
    EXPECT_EQ(sidebar()->activeRoute(), u"/dashboard"_s);
    openTab(u"/clients"_s);
    EXPECT_EQ(sidebar()->activeRoute(), u"/clients"_s);
    clickEntry(u"/invoices"_s);
    ASSERT_EQ(tabPath(0), u"/invoices"_s);
    EXPECT_EQ(sidebar()->activeRoute(), u"/invoices"_s);
    container.notifier(workspaceTabsProvider)->activate(0);
    settle();
    EXPECT_EQ(sidebar()->activeRoute(), u"/dashboard"_s);
}

TEST_F(ShellWiringTest, ChoosingALowerEntryKeepsTheSidebarWhereItWasScrolled)
{
    signIn(businessUser());
    open(u"/dashboard"_s, 1280, 420);
    const auto scrollBar = [this] {
        return sidebar()->findChild<QScrollArea *>(u"sidebarSections"_s)->verticalScrollBar();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return scrollBar()->maximum() > 0; }, 1s));
    scrollBar()->setValue(scrollBar()->maximum());
    const int scrolled = scrollBar()->value();
    clickEntry(u"/changelog"_s);
    ASSERT_EQ(path(), u"/changelog"_s);
    EXPECT_EQ(scrollBar()->value(), scrolled);
}

TEST_F(ShellWiringTest, ATabShowsItsBarePageUnderTheOneShell)
{
    signIn(businessUser());
    open(u"/dashboard"_s, 1280);
    AppScaffold *shell = scaffold();
    openTab(u"/commissions"_s);
    auto *scope = find<WorkspaceTabScope>(u"workspaceTabScope"_s);
    ASSERT_NE(scope, nullptr);
    auto *tabShell = scope->findChild<AppScaffold *>();
    ASSERT_NE(tabShell, nullptr);
    EXPECT_EQ(scope->findChild<DashboardSidebar *>(), nullptr);
    EXPECT_EQ(scope->findChild<QWidget *>(u"shellBody"_s), nullptr);
    EXPECT_EQ(window->findChildren<DashboardSidebar *>().size(), 1);
    auto *page = scope->findChild<QLabel *>(u"page"_s);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), u"/commissions"_s);
    EXPECT_TRUE(page->isVisible());
    // The drawer and the menu button still reach the window's own shell.
    EXPECT_EQ(AppScaffold::current(), shell);
}

TEST_F(ShellWiringTest, AMaximizedTabHidesTheSidebarWhileTabsFit)
{
    signIn(businessUser());
    open(u"/dashboard"_s, 1280);
    openTab(u"/clients"_s);
    const auto tabsNotifier = container.notifier(workspaceTabsProvider);
    tabsNotifier->toggleMaximized();
    settle();
    EXPECT_FALSE(sidebar()->isVisible());
    window->resize(800, 720);
    EXPECT_TRUE(testsupport::waitUntil([&] { return sidebar()->isVisible(); }, 1s));
    window->resize(1280, 720);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !sidebar()->isVisible(); }, 1s));
    tabsNotifier->minimizeActive();
    settle();
    EXPECT_TRUE(sidebar()->isVisible());
}

TEST_F(ShellWiringTest, RightClickOnASidebarEntryOpensItInANewTab)
{
    signIn(businessUser());
    open(u"/dashboard"_s, 1280);
    auto *tile = sidebar()->findChild<SidebarMenuTile *>(u"sidebarTile:/quotes"_s);
    ASSERT_NE(tile, nullptr);
    bool offered = false;
    QTimer::singleShot(50, [&offered] {
        auto *menu = qobject_cast<ui::PopupMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        offered = true;
        menu->setActiveAction(menu->actions().at(0));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint at = tile->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tile->mapToGlobal(at));
    QApplication::sendEvent(tile, &event);
    settle();
    EXPECT_TRUE(offered);
    ASSERT_EQ(tabs().tabs.size(), 1);
    EXPECT_EQ(tabs().tabs.at(0).route(), u"/quotes"_s);
    EXPECT_EQ(path(), u"/dashboard"_s);
}

TEST_F(ShellWiringTest, ManagingFacilitiesFromTheSwitcherOpensInTheActiveTab)
{
    signIn(businessUser());
    open(u"/dashboard"_s, 1280);
    openTab(u"/clients"_s);
    auto *switcher = sidebar()->findChild<FacilityScopeSwitcher *>();
    ASSERT_NE(switcher, nullptr);
    switcher->choose(u"manage"_s);
    settle();
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return tabPath(0) == u"/settings/facilities"_s; }, 1s));
    EXPECT_EQ(path(), u"/dashboard"_s);
}

// Where the facility switcher stands: in the sidebar (compact while it is folded) and in the
// drawer, for an approved company only.
struct SwitcherCase {
    const char *name;
    int width;
    ApprovalStatus approval;
    bool shown;
    bool compact;
};

class SwitcherPlacement : public ShellWiringTest,
                          public testing::WithParamInterface<SwitcherCase> { };

TEST_P(SwitcherPlacement, StandsInTheMenuOfAnApprovedCompany)
{
    const SwitcherCase &placement = GetParam();
    signIn(businessUser(placement.approval));
    open(u"/dashboard"_s, placement.width);
    QWidget *menu = sidebar();
    if (placement.width < 600) {
        scaffold()->openDrawer();
        settle();
        menu = find<DashboardDrawer>(u"dashboardDrawer"_s);
    }
    ASSERT_NE(menu, nullptr);
    auto *switcher = menu->findChild<FacilityScopeSwitcher *>();
    EXPECT_EQ(switcher != nullptr, placement.shown);
    if (switcher) {
        EXPECT_EQ(
            switcher->findChild<QWidget *>(u"facilityScopeButton"_s) != nullptr, placement.compact);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SwitcherPlacement,
    testing::Values(SwitcherCase { "sidebarWide", 1280, ApprovalStatus::Approved, true, false },
        SwitcherCase { "sidebarFolded", 800, ApprovalStatus::Approved, true, true },
        SwitcherCase { "sidebarPending", 1280, ApprovalStatus::Pending, false, false },
        SwitcherCase { "drawer", 500, ApprovalStatus::Approved, true, false },
        SwitcherCase { "drawerRejected", 500, ApprovalStatus::Rejected, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace shellwiringtest
