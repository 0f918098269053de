/*
 * Runs the workspace host with its tab strip, dialogs and shell navigation over a small route
 * table, a scripted backend and a clock that the tests move by hand. A change usually goes through
 * the notifier, a router or a click, after which settle() lets queued requests and then the
 * container's state catch up before anything is compared. Index 0 stands for the main workspace,
 * and index 1 for the first entry of the list of tabs. Saving tests first restore the tabs, then
 * use passMs() to reach or stay short of the one-second delay.
 */
#include "presentation/common/shell/workspace_host.h"

#include "workspace_host_fixture.h"

#include "support/log_capture.h"

#include "presentation/common/shell/open_in_tab_affordance.h"
#include "presentation/common/shell/shell_target_router.h"
#include "presentation/common/shell/workspace_close_guard.h"
#include "presentation/common/shell/workspace_new_tab_menu.h"
#include "presentation/common/shell/workspace_tab_chip.h"
#include "presentation/common/shell/workspace_tab_dialogs.h"
#include "presentation/common/shell/workspace_tab_scope.h"
#include "presentation/common/shell/workspace_tabs_saver.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "app/window_close_guard.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace workspacehosttest {

using workspacetabsfixture::labelsOf;
using workspacetabsfixture::routesOf;

// Adds ways to reach the host's parts by object name. They look the widgets up at each call, since
// chips are replaced when the tabs change.
class WorkspaceHostTest : public workspacehostfixture::HostTest {
protected:
    // For the main workspace this is the main router's own view; for a tab it is a widget that
    // contains the view of the tab's router, hence the isAncestorOf() checks in the tests.
    [[nodiscard]] QWidget *shownPage() const
    {
        return host->findChild<QStackedWidget *>(u"workspaceHostStack"_s)->currentWidget();
    }
    [[nodiscard]] QWidget *strip() const
    {
        return host->findChild<QWidget *>(u"workspaceTabStrip"_s);
    }
    [[nodiscard]] WorkspaceTabChip *chip(const QString &name) const
    {
        return host->findChild<WorkspaceTabChip *>(name);
    }
    // The text of the page a router shows.
    static QString pageOf(router::Router *tabRouter)
    {
        // The small route table's plain pages are labels that carry their location, such as
        // "/quotes/detail/9". A page of another kind gives an empty text.
        const auto *label = qobject_cast<QLabel *>(tabRouter->currentPage());
        return label ? label->text() : QString();
    }

    // Runs `act` on the widget of type W that `open` shows, once it shows, and waits until it
    // has run.
    template <typename W>
    static void whileOpen(const std::function<void()> &open, const std::function<void(W *)> &act)
    {
        // The flag is shared because the handler keeps its own copy of it. The handler is set up
        // before open() runs, so it works whether open() blocks until the dialog closes or returns
        // at once.
        const auto acted = std::make_shared<bool>(false);
        testsupport::whenShown<W>([act, acted](W *shown) {
            *acted = true;
            act(shown);
        });
        open();
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(testsupport::waitUntil([&acted] { return *acted; }));
    }

    // Lets the chips' queued requests run, then the tabs' state settle.
    void settle()
    {
        // The order matters: a queued request changes the state, and settling before it had run
        // would leave that change unprocessed.
        testsupport::runQueuedWork();
        container.settle();
    }
};

TEST_F(WorkspaceHostTest, RestoresTheSavedTabsOnceAndSavesNothingForIt)
{
    // Four entries are saved and two come back: the settings route and the bare number 42 are left
    // out without spoiling the rest. The null label reads as "-" in labelsOf().
    showHost(Json { { "tabs",
        Json::array({ { { "route", "/quotes" }, { "label", nullptr } },
            { { "route", "/settings/company" }, { "label", "Shop" } }, 42,
            { { "route", "/clients/detail/7" }, { "label", "Ana" } } }) } });
    settle();
    EXPECT_EQ(routesOf(tabs()), (QStringList { u"/quotes"_s, u"/clients/detail/7"_s }));
    EXPECT_EQ(labelsOf(tabs()), (QStringList { u"-"_s, u"Ana"_s }));
    // Restoring brings no tab to the front; the main workspace stays there.
    EXPECT_EQ(tabs().activeIndex, 0);
    EXPECT_EQ(shownPage(), mainRouter->view());
    // 1500 ms is longer than the save delay, so a save caused by the restoring itself would have
    // been sent by now.
    passMs(1500);
    EXPECT_TRUE(saves().isEmpty());
    EXPECT_EQ(fetches(), 1);
}

TEST_F(WorkspaceHostTest, NoSavedTabsAndAFailedFetchLeaveTheTabsAndLaterChangesAreSaved)
{
    // Without saved tabs the backend answers 404, and the host still counts as restored.
    showHost();
    EXPECT_TRUE(tabs().tabs.isEmpty());
    open(u"/quotes"_s);
    passMs(1000);
    // The first request is the fetch and the second the save.
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_EQ(saves().size(), 1);
    EXPECT_EQ(saves().at(0),
        (Json { { "tabs", Json::array({ { { "route", "/quotes" }, { "label", nullptr } } }) } }));
}

TEST_F(WorkspaceHostTest, AFailedReadOfTheKeptTabsLetsNoChangeOverwriteThem)
{
    // Has to exist before the host is shown, so that it catches the message logged about the
    // failed read.
    const testsupport::LogCapture log;
    server.script("GET", QString::fromLatin1(kTabsPath),
        testsupport::ScriptedReply::json(500, { { "message", "Server Error" } }));
    // The host is put together by hand here, because showHost() waits until the tabs are restored,
    // and after a status of 500 they aren't.
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    host = new WorkspaceHost(container, mainRouter->view(), &window);
    layout->addWidget(host);
    window.show();
    // The log line is the sign that the read has ended; isHydrated() stays false and can't tell a
    // failed read from one that is still running.
    ASSERT_TRUE(testsupport::waitUntil([] {
        return testsupport::LogCapture::lines().join(u'\n').contains(u"restoring the saved tabs"_s);
    }));
    // The tab opens, but as the kept tabs are unknown, saving this one alone would replace them.
    // So no save may go out, even after 1500 ms.
    open(u"/quotes"_s);
    passMs(1500);
    settle();
    EXPECT_FALSE(host->isHydrated());
    EXPECT_TRUE(saves().isEmpty());

    // Shown again, the host reads once more; once read, changes are kept again.
    server.script("GET", QString::fromLatin1(kTabsPath),
        testsupport::ScriptedReply::json(
            200, { { "success", true }, { "data", Json { { "tabs", Json::array() } } } }));
    // Being shown again is what starts the second read, so the new reply has to be scripted before
    // this.
    window.hide();
    window.show();
    ASSERT_TRUE(testsupport::waitUntil([this] { return host->isHydrated(); }));
    EXPECT_EQ(fetches(), 2);
    open(u"/clients"_s);
    passMs(1000);
    ASSERT_TRUE(testsupport::waitUntil([this] { return saves().size() == 1; }));
}

TEST_F(WorkspaceHostTest, NavigationsInATabWithinASecondMakeOneSaveOfTheLastPath)
{
    showHost();
    open(u"/quotes"_s);
    passMs(1000);
    ASSERT_TRUE(server.waitForRequests(2));
    // Drops the fetch and the first save, so that the counts below start from zero.
    server.clearRequests();
    router::Router *tabRouter = tabs().tabs.at(0).router();
    tabRouter->go(u"/quotes/detail/1"_s);
    passMs(300);
    tabRouter->go(u"/quotes/detail/2"_s);
    passMs(300);
    tabRouter->go(u"/quotes/detail/3?tab=lines"_s);
    // The three navigations happen at 0, 300 and 600 ms, and each starts the second anew. At 1500
    // ms only 900 have passed since the last, so nothing is sent; the next 100 complete it.
    passMs(900);
    EXPECT_TRUE(saves().isEmpty());
    passMs(100);
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_EQ(saves().size(), 1);
    // The query is not saved: "/quotes/detail/3?tab=lines" is kept as "/quotes/detail/3".
    EXPECT_EQ(saves().at(0)["tabs"][0]["route"], "/quotes/detail/3");
}

TEST_F(WorkspaceHostTest, ActivatingATabIsNotSavedButRenamingIs)
{
    showHost();
    open(u"/quotes"_s);
    passMs(1000);
    ASSERT_TRUE(server.waitForRequests(2));
    server.clearRequests();
    // The active index isn't part of what is saved, so switching to the main workspace sends
    // nothing.
    notifier()->activate(0);
    settle();
    passMs(1100);
    EXPECT_TRUE(saves().isEmpty());
    notifier()->rename(0, u"Bids"_s);
    settle();
    passMs(1000);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(saves().at(0)["tabs"][0]["label"], "Bids");
}

TEST_F(WorkspaceHostTest, ClosingTheHostWithinASecondDropsTheSave)
{
    showHost();
    open(u"/quotes"_s);
    passMs(500);
    // This clears the pointer too, and passMs() below then just moves the clock, because the save
    // timer went with the host.
    delete host;
    passMs(1500);
    EXPECT_TRUE(saves().isEmpty());
    // The tabs live in the container and outlast the host.
    EXPECT_EQ(tabs().tabs.size(), 1);
}

TEST_F(WorkspaceHostTest, ANewHostKeepsTheOpenTabsAndTheirPages)
{
    showHost();
    open(u"/quotes"_s);
    router::Router *tabRouter = tabs().tabs.at(0).router();
    tabRouter->go(u"/quotes/detail/4"_s);
    QPointer<QWidget> page = tabRouter->currentPage();
    // The tab's router and page belong to the tab and not to the host, which is what lets the next
    // host take them over.
    delete host;
    host = new WorkspaceHost(container, new QLabel(u"main"_s), &window);
    window.layout()->addWidget(host);
    ASSERT_TRUE(testsupport::waitUntil([this] { return host->isHydrated(); }));
    // The new host reads the saved tabs again, but the open tab stays as it is.
    EXPECT_EQ(fetches(), 2);
    // The list names the route the tab was opened with, although its router now stands at
    // "/quotes/detail/4".
    EXPECT_EQ(routesOf(tabs()), (QStringList { u"/quotes"_s }));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(tabRouter->currentPage(), page);
    // The very same widget has moved into the new host, so whatever state the page held is kept.
    EXPECT_TRUE(host->isAncestorOf(page));
}

TEST_F(WorkspaceHostTest, ATabsRouterNavigatesWhileAnotherTabKeepsItsPage)
{
    showHost();
    open(u"/quotes"_s);
    open(u"/clients"_s);
    router::Router *quotes = tabs().tabs.at(0).router();
    router::Router *clients = tabs().tabs.at(1).router();
    clients->go(u"/clients/detail/3"_s);
    QPointer<QWidget> clientPage = clients->currentPage();
    // Opening the clients tab had brought it to the front; this puts the quotes tab there, so that
    // the clients tab is the one behind.
    notifier()->activate(1);
    settle();
    EXPECT_TRUE(shownPage()->isAncestorOf(quotes->view()));
    quotes->go(u"/quotes/detail/9"_s);
    EXPECT_EQ(pageOf(quotes), u"/quotes/detail/9"_s);
    EXPECT_EQ(clients->currentPage(), clientPage);
    EXPECT_EQ(pageOf(clients), u"/clients/detail/3"_s);
    EXPECT_EQ(pageOf(mainRouter.get()), u"/dashboard"_s);
    // A page can tell whether it is in a tab by looking for this scope above it; the main router's
    // page has none.
    EXPECT_TRUE(WorkspaceTabScope::of(quotes->currentPage()));
    EXPECT_FALSE(WorkspaceTabScope::of(mainRouter->currentPage()));
}

TEST_F(WorkspaceHostTest, ANarrowWindowKeepsTheActiveTabWithoutItsStrip)
{
    showHost();
    open(u"/quotes"_s);
    router::Router *quotes = tabs().tabs.at(0).router();
    QPointer<QWidget> page = quotes->currentPage();
    // At 800 pixels the strip is hidden, while the active tab remains on screen with the same
    // page.
    window.resize(800, 720);
    EXPECT_TRUE(testsupport::waitUntil([this] { return !strip()->isVisible(); }));
    EXPECT_TRUE(shownPage()->isAncestorOf(quotes->view())) << "not the main page";
    EXPECT_EQ(quotes->currentPage(), page);
    // Switching works without the strip too, in both directions, and the tab's page is still there
    // when the window grows again.
    notifier()->activate(0);
    settle();
    EXPECT_EQ(shownPage(), mainRouter->view());
    notifier()->activate(1);
    settle();
    window.resize(1280, 720);
    EXPECT_TRUE(testsupport::waitUntil([this] { return strip()->isVisible(); }));
    EXPECT_TRUE(shownPage()->isAncestorOf(quotes->view()));
    EXPECT_EQ(quotes->currentPage(), page);
}

TEST_F(WorkspaceHostTest, ANavigationOfTheMainRouterBehindATabBringsTheMainPageToTheFront)
{
    // As a banner, a notification or a deep link does: they drive the main router.
    showHost();
    open(u"/quotes"_s);
    ASSERT_EQ(tabs().activeIndex, 1);
    mainRouter->go(u"/clients"_s);
    settle();
    EXPECT_EQ(tabs().activeIndex, 0);
    EXPECT_EQ(shownPage(), mainRouter->view());
    EXPECT_EQ(pageOf(mainRouter.get()), u"/clients"_s);
    EXPECT_EQ(tabs().tabs.size(), 1) << "the tab stays open behind";
}

TEST_F(WorkspaceHostTest, ShellNavigationDrivesTheActiveTabOrTheMainRouter)
{
    showHost();
    // The entry lies in the window but outside the host, as a sidebar's does, so its target has to
    // be found through the container and not through its own parents.
    auto *sideEntry = new QWidget(&window);
    open(u"/quotes"_s);
    router::Router *quotes = tabs().tabs.at(0).router();
    EXPECT_EQ(shellTargetRouter(sideEntry, container), quotes);
    navigateFromShell(sideEntry, container, u"/clients"_s);
    EXPECT_EQ(pageOf(quotes), u"/clients"_s);
    EXPECT_EQ(pageOf(mainRouter.get()), u"/dashboard"_s);

    // With the last argument true, a new path is put on top of the stack. This one differs from
    // "/clients" in its query alone, so it replaces the page and there is nothing to go back to.
    navigateFromShell(sideEntry, container, u"/clients?sort=name"_s, true);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return quotes->state().queryParameters.value(u"sort"_s) == u"name"_s; }));
    EXPECT_FALSE(quotes->canPop()) << "the same path replaces the page";
    EXPECT_EQ(quotes->state().queryParameters.value(u"sort"_s), u"name"_s);
    // Here the path itself differs, so the page is stacked and can be popped.
    navigateFromShell(sideEntry, container, u"/clients/detail/2"_s, true);
    EXPECT_TRUE(testsupport::waitUntil([&] { return quotes->canPop(); }));
    navigateFromShell(sideEntry, container, u"/calendar"_s);
    EXPECT_FALSE(quotes->canPop()) << "going replaces the whole stack";

    // With the main workspace in front, the same entry drives the main router and leaves the tab
    // where it was.
    notifier()->activate(0);
    settle();
    EXPECT_EQ(shellTargetRouter(sideEntry, container), mainRouter.get());
    navigateFromShell(sideEntry, container, u"/settings"_s);
    EXPECT_EQ(pageOf(mainRouter.get()), u"/settings"_s);
    EXPECT_EQ(pageOf(quotes), u"/calendar"_s);

    notifier()->activate(1);
    settle();
    window.resize(800, 720);
    EXPECT_EQ(shellTargetRouter(sideEntry, container), quotes)
        << "the tab on screen is driven without its strip";
}

TEST_F(WorkspaceHostTest, TheStripOpensActivatesAndMaximizesWithMouseAndKeys)
{
    showHost();
    auto *newTab = host->findChild<ui::IconButton *>(u"workspaceNewTab"_s);
    // The menu is handled from the handler while it is open; the new tab is there once the return
    // key has chosen the entry and the queued work has run.
    whileOpen<WorkspaceNewTabMenu>([&] { QTest::mouseClick(newTab, Qt::LeftButton); },
        [](WorkspaceNewTabMenu *menu) {
            // Down to the third entry, Calendar.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
    settle();
    ASSERT_EQ(routesOf(tabs()), (QStringList { u"/calendar"_s }));
    EXPECT_EQ(tabs().activeIndex, 1);
    EXPECT_TRUE(chip(u"workspaceTabChip0"_s)->isSelected());
    EXPECT_EQ(chip(u"workspaceTabChip0"_s)->label(), u"Calendar"_s);

    // The menu marks the open section and choosing it again activates the tab.
    notifier()->activate(0);
    settle();
    whileOpen<WorkspaceNewTabMenu>([&] { QTest::mouseClick(newTab, Qt::LeftButton); },
        [](WorkspaceNewTabMenu *menu) {
            // Entries count from zero, so the third one, Calendar, is at 2.
            QAction *calendar = menu->actions().at(2);
            EXPECT_TRUE(calendar->property("workspaceTabOpen").toBool());
            EXPECT_FALSE(menu->actions().at(0)->property("workspaceTabOpen").toBool());
            menu->setActiveAction(calendar);
            QTest::keyClick(menu, Qt::Key_Return);
        });
    settle();
    // Choosing an open section adds no second tab for it.
    EXPECT_EQ(tabs().tabs.size(), 1);
    EXPECT_EQ(tabs().activeIndex, 1);

    auto *maximize = host->findChild<ui::IconButton *>(u"workspaceTabMaximize"_s);
    QTest::mouseClick(maximize, Qt::LeftButton);
    settle();
    // Maximizing hides the sidebar, and the same button then offers to restore it.
    EXPECT_TRUE(tabs().hidesSidebar());
    EXPECT_EQ(maximize->iconName(), u"fullscreen_exit"_s);
    EXPECT_EQ(maximize->toolTip(), u"Restore"_s);

    // Minimizing leaves the tab open but puts the main workspace in front and ends the maximized
    // state, so the maximize button disappears as well.
    QTest::mouseClick(
        chip(u"workspaceTabChip0"_s)->findChild<ui::IconButton *>(u"workspaceTabMinimize"_s),
        Qt::LeftButton);
    settle();
    EXPECT_EQ(tabs().activeIndex, 0);
    EXPECT_FALSE(tabs().maximized);
    EXPECT_TRUE(chip(u"workspaceMainChip"_s)->isSelected());
    EXPECT_FALSE(maximize->isVisible());

    QTest::mouseClick(chip(u"workspaceTabChip0"_s), Qt::LeftButton);
    settle();
    EXPECT_EQ(tabs().activeIndex, 1);
    QTest::mouseClick(chip(u"workspaceMainChip"_s), Qt::LeftButton);
    settle();
    EXPECT_EQ(tabs().activeIndex, 0);
}

TEST_F(WorkspaceHostTest, TheChipsFollowTheirOwnRouters)
{
    showHost();
    open(u"/quotes"_s);
    router::Router *quotes = tabs().tabs.at(0).router();
    quotes->go(u"/settings/company"_s);
    // No settle() is needed here: the chip's label follows its router directly.
    EXPECT_EQ(chip(u"workspaceTabChip0"_s)->label(), u"Settings"_s);
    mainRouter->go(u"/clients/detail/5"_s);
    EXPECT_EQ(chip(u"workspaceMainChip"_s)->label(), u"Client"_s);
    // A location the main chip has no title for falls back to "Main".
    mainRouter->go(u"/nowhere"_s);
    EXPECT_EQ(chip(u"workspaceMainChip"_s)->label(), u"Main"_s);
}

TEST_F(WorkspaceHostTest, RenamingFromTheChipWithTheKeyboard)
{
    showHost();
    open(u"/quotes"_s);
    whileOpen<WorkspaceTabRenameDialog>(
        [&] { QTest::mouseDClick(chip(u"workspaceTabChip0"_s), Qt::LeftButton); },
        [](WorkspaceTabRenameDialog *dialog) {
            auto *field = dialog->findChild<QLineEdit *>();
            EXPECT_EQ(field->text(), u"Quotes"_s);
            // The dialog takes the keyboard once the window system has made it active.
            EXPECT_TRUE(testsupport::waitUntil([field] { return field->hasFocus(); }));
            field->selectAll();
            // The blanks around the name are cut off, which leaves "Open bids".
            QTest::keyClicks(field, u"  Open bids "_s);
            QTest::keyClick(field, Qt::Key_Return);
        });
    settle();
    EXPECT_EQ(labelsOf(tabs()), (QStringList { u"Open bids"_s }));
    EXPECT_EQ(chip(u"workspaceTabChip0"_s)->label(), u"Open bids"_s);

    // A secondary click opens it too; cancelling keeps the name.
    whileOpen<WorkspaceTabRenameDialog>(
        [&] { QTest::mouseClick(chip(u"workspaceTabChip0"_s), Qt::RightButton); },
        [](WorkspaceTabRenameDialog *dialog) {
            // The field is emptied before cancelling, so the old name below shows that the edit
            // was dropped.
            dialog->findChild<QLineEdit *>()->clear();
            QTest::mouseClick(
                dialog->findChild<ui::Button *>(u"workspaceTabRenameCancel"_s), Qt::LeftButton);
        });
    settle();
    EXPECT_EQ(labelsOf(tabs()), (QStringList { u"Open bids"_s }));

    whileOpen<WorkspaceTabRenameDialog>(
        [&] { QTest::mouseClick(chip(u"workspaceTabChip0"_s), Qt::RightButton); },
        [](WorkspaceTabRenameDialog *dialog) {
            // A name of blanks alone removes the tab's own name, which labelsOf() shows as "-".
            dialog->findChild<QLineEdit *>()->setText(u"   "_s);
            QTest::mouseClick(
                dialog->findChild<ui::Button *>(u"workspaceTabRenameSave"_s), Qt::LeftButton);
        });
    settle();
    EXPECT_EQ(labelsOf(tabs()), (QStringList { u"-"_s }));
}

TEST_F(WorkspaceHostTest, ClosingAsksWithTheNameOfTheTabsFirstSection)
{
    showHost();
    open(u"/quotes"_s);
    open(u"/clients"_s);
    // The tab now shows the calendar, yet the question has to name Quotes, the section it was
    // opened for.
    tabs().tabs.at(0).router()->go(u"/calendar"_s);
    // Looks the button up at each use, because a change of the tabs replaces the chips and a kept
    // pointer could be stale.
    auto closeButton = [this] {
        return chip(u"workspaceTabChip0"_s)->findChild<ui::IconButton *>(u"workspaceTabClose"_s);
    };
    QString asked;
    whileOpen<ConfirmationDialogView>([&] { QTest::mouseClick(closeButton(), Qt::LeftButton); },
        [&asked](ConfirmationDialogView *dialog) {
            for (QLabel *label : dialog->findChildren<QLabel *>())
                asked += label->text() + u"\n"_s;
            QTest::mouseClick(
                dialog->findChild<ui::Button *>(u"confirmationCancel"_s), Qt::LeftButton);
        });
    settle();
    EXPECT_TRUE(asked.contains(u"Close the Quotes tab? You lose what was open in it."_s))
        << asked.toStdString();
    EXPECT_EQ(tabs().tabs.size(), 2);

    whileOpen<ConfirmationDialogView>([&] { QTest::mouseClick(closeButton(), Qt::LeftButton); },
        [](ConfirmationDialogView *dialog) {
            QTest::mouseClick(
                dialog->findChild<ui::Button *>(u"confirmationConfirm"_s), Qt::LeftButton);
        });
    settle();
    EXPECT_EQ(routesOf(tabs()), (QStringList { u"/clients"_s }));
    // The clients tab was active at index 2. With the tab before it gone, it moves to 1 and stays
    // the active one.
    EXPECT_EQ(tabs().activeIndex, 1);
}

// A tab whose page holds unsaved work stays open until that page agrees, after the tab's own
// question was answered.
TEST_F(WorkspaceHostTest, ClosingATabAsksItsPageWithUnsavedWork)
{
    showHost();
    open(u"/quotes"_s);
    router::Router *tabRouter = tabs().tabs.at(0).router();
    tabRouter->go(u"/quotes/create"_s);
    // In the small route table "/quotes/create" leads to a page that counts how often it is asked
    // and refuses as long as allow is false.
    auto *page = dynamic_cast<workspacetabsfixture::UnsavedPage *>(tabRouter->currentPage());
    ASSERT_NE(page, nullptr);
    const auto closeTab = [this] {
        whileOpen<ConfirmationDialogView>(
            [this] {
                QTest::mouseClick(chip(u"workspaceTabChip0"_s)
                                      ->findChild<ui::IconButton *>(u"workspaceTabClose"_s),
                    Qt::LeftButton);
            },
            [](ConfirmationDialogView *dialog) {
                QTest::mouseClick(
                    dialog->findChild<ui::Button *>(u"confirmationConfirm"_s), Qt::LeftButton);
            });
        settle();
    };
    // The dialog is confirmed but the page refuses, so the tab and its page stay.
    closeTab();
    EXPECT_EQ(page->asked, 1);
    EXPECT_EQ(routesOf(tabs()), (QStringList { u"/quotes"_s }));
    EXPECT_EQ(tabRouter->currentPage(), page);

    // Once the page agrees the tab closes, so the page pointer must not be used after the next
    // call.
    page->allow = true;
    closeTab();
    EXPECT_TRUE(tabs().tabs.isEmpty());
}

// Closing the window asks the main workspace's pages and every tab's; one that keeps its work
// keeps the window open.
TEST_F(WorkspaceHostTest, ClosingTheWindowAsksEveryPageWithUnsavedWork)
{
    showHost();
    container.read(appRouterProvider); // as the application has, once it shows its pages
    // The window owns the guard, which turns a close into questions to the pages.
    new WindowCloseGuard(container, &window);
    open(u"/clients"_s);
    open(u"/quotes"_s);
    router::Router *tabRouter = tabs().tabs.at(1).router();
    tabRouter->go(u"/quotes/create"_s);
    mainRouter->go(u"/quotes/create"_s);
    auto *tabPage = dynamic_cast<workspacetabsfixture::UnsavedPage *>(tabRouter->currentPage());
    auto *mainPage = dynamic_cast<workspacetabsfixture::UnsavedPage *>(mainRouter->currentPage());
    ASSERT_TRUE(tabPage && mainPage);

    // The main workspace's page is asked first. Its refusal settles the matter, so the tab's page
    // isn't asked at all.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(mainPage->asked, 1);
    EXPECT_EQ(tabPage->asked, 0);

    mainPage->allow = true;
    // Asks without closing the window. The main page now agrees and the refusal comes from the
    // tab's page, which has then been asked once.
    EXPECT_FALSE(workspaceMayClose(container));
    EXPECT_EQ(tabPage->asked, 1);

    tabPage->allow = true;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WorkspaceHostTest, TheStripChangingUnderAnOpenDialogLeavesTheDialogWorking)
{
    showHost();
    open(u"/quotes"_s);
    // This button is gone once the second tab opens, so it is used for the one click and not
    // touched afterwards.
    auto *closeButton
        = chip(u"workspaceTabChip0"_s)->findChild<ui::IconButton *>(u"workspaceTabClose"_s);
    whileOpen<ConfirmationDialogView>([&] { QTest::mouseClick(closeButton, Qt::LeftButton); },
        [this](ConfirmationDialogView *dialog) {
            open(u"/clients"_s); // every chip is made anew meanwhile
            QTest::mouseClick(
                dialog->findChild<ui::Button *>(u"confirmationConfirm"_s), Qt::LeftButton);
        });
    settle();
    // The answer still applies to the tab it was asked for, although another tab has opened and
    // come to the front since.
    EXPECT_EQ(routesOf(tabs()), (QStringList { u"/clients"_s }));
}

TEST_F(WorkspaceHostTest, AnotherUsersSignInClosesTheTabsDropsThePendingSaveAndFetchesAgain)
{
    showHost();
    open(u"/quotes"_s);
    // Half the delay has passed, so the first user's save is still pending when the user changes.
    passMs(500);
    container.set(workspacehostfixture::hostUserProvider, std::optional<QString>(u"u2"_s));
    settle();
    EXPECT_TRUE(tabs().tabs.isEmpty());
    // The host must read the second user's tabs before it counts as restored again.
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetches() == 2 && host->isHydrated(); }));
    // Long enough for the dropped save to have fallen due; sent now, it would store the first
    // user's tabs for the second.
    passMs(1500);
    EXPECT_TRUE(saves().isEmpty());
    EXPECT_EQ(shownPage(), mainRouter->view());
}

TEST_F(WorkspaceHostTest, OpeningARecordInATabNeedsAWideWindowAndARecordPage)
{
    showHost();
    // Both are refused for their path: the first has no record after "detail/", and the second
    // isn't a record's page.
    EXPECT_FALSE(openRecordInTab(container, host, u"/projects/detail/"_s, u"Kitchen"_s));
    EXPECT_FALSE(openRecordInTab(container, host, u"/projects/kanban"_s, u"Kitchen"_s));
    // The path is right this time, but 880 pixels are too few for tabs.
    window.resize(880, 720);
    EXPECT_FALSE(openRecordInTab(container, host, u"/projects/detail/5"_s, u"Kitchen"_s));
    EXPECT_TRUE(tabs().tabs.isEmpty());
    window.resize(1280, 720);
    // The tab opens on the record itself: "/projects/detail/5/edit" is cut to
    // "/projects/detail/5".
    EXPECT_TRUE(openRecordInTab(container, host, u"/projects/detail/5/edit"_s, u"Kitchen"_s));
    settle();
    EXPECT_EQ(routesOf(tabs()), (QStringList { u"/projects/detail/5"_s }));
    EXPECT_EQ(labelsOf(tabs()), (QStringList { u"Kitchen"_s }));
    EXPECT_EQ(chip(u"workspaceTabChip0"_s)->label(), u"Kitchen"_s);
}

TEST_F(WorkspaceHostTest, TheOpenInTabMenuAppearsOnlyForRoutesATabCanShow)
{
    showHost();
    auto *entries = new QWidget(&window);
    auto *layout = new QVBoxLayout(entries);
    auto *quotes = new OpenInTabAffordance(container, u"/quotes"_s, new QLabel(u"Quotes"_s));
    // "/quotes/create" is a page of the quotes section but not one that a tab can be opened on.
    auto *other = new OpenInTabAffordance(container, u"/quotes/create"_s, new QLabel(u"New"_s));
    layout->addWidget(quotes);
    layout->addWidget(other);
    entries->show();

    QContextMenuEvent onOther(
        QContextMenuEvent::Mouse, QPoint(2, 2), other->mapToGlobal(QPoint(2, 2)));
    // An event left unaccepted shows that no menu was offered.
    QApplication::sendEvent(other, &onOther);
    EXPECT_FALSE(onOther.isAccepted());

    whileOpen<ui::PopupMenu>(
        [&] {
            QContextMenuEvent event(
                QContextMenuEvent::Mouse, QPoint(2, 2), quotes->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(quotes, &event);
        },
        [](ui::PopupMenu *menu) {
            // A wrong count leaves this handler at once, before the first action is used.
            ASSERT_EQ(menu->actions().size(), 1);
            EXPECT_EQ(menu->actions().at(0)->text(), u"Open in new tab"_s);
            menu->setActiveAction(menu->actions().at(0));
            QTest::keyClick(menu, Qt::Key_Return);
        });
    settle();
    EXPECT_EQ(routesOf(tabs()), (QStringList { u"/quotes"_s }));

    // A long press offers it too; a short click does not.
    auto *label = quotes->findChild<QLabel *>();
    QTest::mouseClick(label, Qt::LeftButton);
    // Once the release has stopped the long press's timer, no menu can come.
    auto *longPress = quotes->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(testsupport::waitUntil([longPress] { return !longPress->isActive(); }));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Closes the tab opened through the menu, so that the one in the final check can come from the
    // long press alone.
    notifier()->close(0);
    settle();
    // The button is pressed and held: the menu appears while it is down, and the release follows
    // after the choice.
    whileOpen<ui::PopupMenu>([&] { QTest::mousePress(label, Qt::LeftButton); },
        [](ui::PopupMenu *menu) {
            menu->setActiveAction(menu->actions().at(0));
            QTest::keyClick(menu, Qt::Key_Return);
        });
    QTest::mouseRelease(label, Qt::LeftButton);
    settle();
    EXPECT_EQ(routesOf(tabs()), (QStringList { u"/quotes"_s }));
}

} // namespace workspacehosttest
