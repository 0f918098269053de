/*
 * Drives the support panel in a window, from the tab at the window's edge to a ticket opened
 * inside the panel. The fixture signs in against scripted replies, opens the settings page through
 * the router and then moves the router's view into the sidebar shell, so a test calls
 * openWorkspace before openFromTheSidebar. The window size handed to openWorkspace decides the
 * layout: at 1280 pixels the panel docks beside the page, at 800 it lies over it. The tests
 * compare the shell's mode, the geometry, the focus and the router's location.
 */
#include "tickets_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "pages/support_panel_binding.h"
#include "presentation/common/support/support_sidebar_shell.h"
#include "presentation/features/support/detail/support_ticket_detail_screen.h"
#include "presentation/features/support/panel/support_panel.h"
#include "presentation/features/support/tickets/ticket_card.h"

#include "presentation/common/feedback/snack_bar_helper.h"

#include "router/router.h"
#include "ui/navigation/tab_bar.h"
#include "ui/snack_bar.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QSet>

using namespace Qt::StringLiterals;

namespace supportpaneltest {

using testsupport::ScriptedReply;
using testsupport::waitUntil;
using ticketstest::Json;

class SupportPanelTest : public ticketstest::TicketsScreenTest {
protected:
    /// The settings home in a window of `size` framed by the support sidebar, as the
    /// application shows its pages.
    void openWorkspace(QSize size)
    {
        bindSupportPanel(container);
        signInScripted();
        // Both replies are scripted before the panel opens: the page of tickets supplies the card
        // named ticketCard_2, and the second reply answers when that card is clicked.
        server.script("GET", u"/api/v1/support/tickets"_s,
            ScriptedReply::json(200, ticketstest::ticketPage(1, 3, 1, 1, 3, 0)));
        server.script("GET", u"/api/v1/support/tickets/2"_s,
            ScriptedReply::json(
                200, authtest::envelope(ticketstest::ticketJson(2, "Gaveta com folga", "open"))));
        open(locationOf(routeids::settings), QLocale(QLocale::English), size);
        QWidget *view = appRouter->view();
        // The view leaves the window's layout before the shell takes it; otherwise two layouts
        // would manage the same widget.
        window->layout()->removeWidget(view);
        shell = new SupportSidebarShell(container, view, window);
        window->layout()->addWidget(shell);
        testsupport::settleWindow(*window);
    }

    void openFromTheSidebar()
    {
        auto *tab = shown<QWidget>(u"supportEdgeTab"_s);
        ASSERT_NE(tab, nullptr);
        click(tab);
        ASSERT_TRUE(waitUntil([&] { return window->findChild<SupportPanel *>() != nullptr; }));
        testsupport::settleWindow(*window);
    }

    // Null until openWorkspace creates it; the window owns it from then on.
    SupportSidebarShell *shell = nullptr;
};

TEST_F(SupportPanelTest, DockedBesideTheWorkspaceATicketOpensInsideThePanelAndTheWorkspaceStays)
{
    openWorkspace(QSize(1280, 900));
    // Kept before the panel opens, so the later comparisons show that neither opening a ticket nor
    // closing the panel moves the router.
    const QString workspace = location();
    openFromTheSidebar();
    EXPECT_EQ(shell->mode(), SupportPanelMode::docked);
    auto *panel = window->findChild<SupportPanel *>();
    // QRect::right() is left + width - 1, so a panel flush with the edge of a 1280 pixel window
    // ends at 1279.
    EXPECT_TRUE(shell->panel()->geometry().right() == window->width() - 1);
    EXPECT_LT(appRouter->view()->geometry().right(), shell->panel()->geometry().left())
        << "the page shrinks beside the docked panel";

    auto *tabs = panel->findChild<ui::TabBar *>(u"supportTabs"_s);
    ASSERT_NE(tabs, nullptr);
    // The click has to land in the third tab's own rectangle, as the tabs share one widget and its
    // centre may belong to another tab.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(2).center());
    TicketCard *card = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        card = panel->findChild<TicketCard *>(u"ticketCard_2"_s);
        return card && card->isVisible();
    }));
    click(card);
    ASSERT_TRUE(waitUntil([&] {
        auto *title = panel->findChild<QLabel *>(u"ticketDetailTitle"_s);
        return title && title->isVisible() && title->text() == u"TKT-2025-10002"_s;
    }));
    // The list is the first level and the ticket opened over it the second; going back below
    // brings the depth to 1 again.
    EXPECT_EQ(panel->depth(), 2);
    EXPECT_EQ(location(), workspace) << "the workspace's page stays where it was";
    render(u"support-panel-en-1280"_s);

    click(panel->findChild<QWidget *>(u"supportPanelBack"_s));
    ASSERT_TRUE(waitUntil([&] { return panel->depth() == 1; }));
    // The detail page may be destroyed or merely hidden once the depth has dropped, so either
    // state passes.
    EXPECT_TRUE(panel->findChild<SupportTicketDetailScreen *>() == nullptr
        || !panel->findChild<SupportTicketDetailScreen *>()->isVisible());

    click(panel->findChild<QWidget *>(u"supportClose"_s));
    ASSERT_TRUE(waitUntil([&] { return shell->mode() == SupportPanelMode::closed; }));
    EXPECT_EQ(location(), workspace);
}

TEST_F(SupportPanelTest, ThePanelKeepsItsMessagesAndItsTabOrderToItself)
{
    openWorkspace(QSize(1280, 900));
    openFromTheSidebar();
    auto *panel = window->findChild<SupportPanel *>();
    auto *screen = panel->findChild<QWidget *>(u"supportTicketsScreen"_s);
    ASSERT_NE(screen, nullptr);

    ui::SnackBar *inside = SnackBarHelper::showError(screen, u"Error loading data"_s);
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(panel->isAncestorOf(inside)) << "a page in the panel reports inside the panel";
    EXPECT_TRUE(panel->rect().contains(inside->geometry()));
    ui::SnackBar *beside = SnackBarHelper::showInfo(appRouter->view(), u"Saved"_s);
    EXPECT_FALSE(panel->isAncestorOf(beside)) << "the page beside it reports at the window's foot";

    QWidget *start = nullptr;
    // Any visible, enabled field that Tab can reach will do as a start; Qt::StrongFocus and
    // Qt::WheelFocus pass as well, since both contain the TabFocus bit.
    for (QWidget *each : panel->findChildren<QWidget *>())
        if (each->isVisible() && each->isEnabled() && (each->focusPolicy() & Qt::TabFocus)) {
            start = each;
            break;
        }
    ASSERT_NE(start, nullptr);
    // QApplication::focusWidget() reports a widget only in the active window, so the window is
    // activated before the focus is set.
    QApplication::setActiveWindow(window);
    start->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == start; }));
    for (const Qt::Key key : { Qt::Key_Tab, Qt::Key_Backtab }) {
        QSet<QWidget *> visited;
        // With fewer than 40 stops in the panel, the walk runs past the last one and has to wrap
        // round inside the panel. The Backtab walk starts wherever the Tab walk ended.
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget *focused = QApplication::focusWidget();
            ASSERT_TRUE(focused && panel->isAncestorOf(focused))
                << "press " << press << " left the panel for "
                << (focused ? focused->objectName().toStdString() : "nothing");
            visited.insert(focused);
        }
        // A focus stuck on one field would also never leave the panel, so more than one distinct
        // widget must have been reached.
        EXPECT_GT(visited.size(), 1) << "Tab moves between the panel's own fields";
    }
}

TEST_F(SupportPanelTest, ANarrowWindowLaysThePanelOverTheWorkspace)
{
    openWorkspace(QSize(800, 900));
    openFromTheSidebar();
    EXPECT_EQ(shell->mode(), SupportPanelMode::overlay);
    // In the docked case the page shrinks; here it must still fill all 800 pixels under the panel.
    EXPECT_EQ(appRouter->view()->width(), window->width()) << "the page keeps its width";
    EXPECT_NE(window->findChild<SupportPanel *>()->findChild<QWidget *>(u"supportTicketsScreen"_s),
        nullptr);
}

} // namespace supportpaneltest
