/*
 * Binds the global shortcuts to a shown window whose page area belongs to a router, then checks
 * where keys and side mouse buttons lead. The fixture builds the router, adds its view to the
 * window, binds the actions, activates the window and focuses the current page. From there press()
 * sends keys to the focused widget, and the tests read the outcome from the router's location and
 * canPop().
 */
#include "presentation/common/shell/global_shortcuts.h"

#include "l10n/localization_scope.h"
#include "presentation/common/shell/shortcuts_help_dialog.h"

#include "router/router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using router::Route;

namespace {

// Builds one route per path, each with a label that shows its location, so navigation can be
// tested without the real pages.
std::vector<Route> shortcutTable()
{
    std::vector<Route> routes;
    for (const QString &path : { u"/"_s, u"/dashboard"_s, u"/messages"_s, u"/settings"_s,
             u"/global-search-results"_s, u"/clients"_s }) {
        routes.push_back(Route { .path = path,
            .name = path,
            .builder = [](const router::RouteState &state) -> QWidget * {
                auto *page = new QLabel(state.matchedLocation);
                // A label has no focus policy by default; this one stands for a page that takes
                // the keyboard.
                page->setFocusPolicy(Qt::StrongFocus);
                return page;
            } });
    }
    return routes;
}

// The root window: a page area driven by the router, with the global shortcuts bound to it.
class GlobalShortcutsTest : public testing::Test {
protected:
    GlobalShortcutsTest()
        : scope(&window, QLocale(QLocale::English, QLocale::UnitedStates))
        , appRouter(shortcutTable(), { .initialLocation = u"/clients"_s })
    {
        (new QVBoxLayout(&window))->addWidget(appRouter.view());
        // The router is passed as a function that is called when an action needs it, not as a
        // fixed pointer.
        bindGlobalShortcuts(&window, globalShortcutActions([this] { return &appRouter; }, &window));
        window.resize(800, 700);
        window.show();
        QApplication::setActiveWindow(&window);
        // Keyboard focus depends on an active window, so this wait comes before the page is
        // focused.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        appRouter.currentPage()->setFocus();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        // Falls back to the window when nothing has focus, for example after a navigation has
        // changed the page.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, key, modifiers);
    }

    QWidget window;
    LocalizationScope scope;
    // Declared after `window`, so the router is destroyed first, while the window that holds its
    // view still exists.
    router::Router appRouter;
};

struct GlobalCase {
    const char *name;
    Qt::Key key;
    QString location;
    // True when the page was laid on top of the last one and can be popped; false when it took the
    // place of the last one.
    bool pushed;
};

class GlobalShortcutKeys : public GlobalShortcutsTest,
                           public testing::WithParamInterface<GlobalCase> { };

TEST_P(GlobalShortcutKeys, LeadToTheirPage)
{
    press(GetParam().key);

    EXPECT_EQ(appRouter.state().location(), GetParam().location);
    EXPECT_EQ(appRouter.canPop(), GetParam().pushed);
}

// Ctrl+K opens the search with an empty query, hence the bare "?q=". Ctrl+J is the counterexample:
// it has no binding, so the router stays on its initial /clients.
INSTANTIATE_TEST_SUITE_P(Keys, GlobalShortcutKeys,
    testing::Values(
        GlobalCase { "ctrlKPushesSearch", Qt::Key_K, u"/global-search-results?q="_s, true },
        GlobalCase { "ctrl1GoesHome", Qt::Key_1, u"/"_s, false },
        GlobalCase { "ctrl2", Qt::Key_2, u"/dashboard"_s, false },
        GlobalCase { "ctrl3", Qt::Key_3, u"/messages"_s, false },
        GlobalCase { "ctrl4", Qt::Key_4, u"/settings"_s, false },
        GlobalCase { "ctrlJUnbound", Qt::Key_J, u"/clients"_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GlobalShortcutsTest, SearchOnTheSearchPageDoesNotStackASecondOne)
{
    press(Qt::Key_K);
    // The search page is a new widget, so it gets the focus before the second press.
    appRouter.currentPage()->setFocus();
    press(Qt::Key_K);

    // One pop is enough to reach /clients again, which shows that the second Ctrl+K added no page.
    appRouter.pop();
    EXPECT_EQ(appRouter.state().location(), u"/clients"_s);
    EXPECT_FALSE(appRouter.canPop());
}

TEST_F(GlobalShortcutsTest, CtrlSlashOpensTheHelp)
{
    press(Qt::Key_Slash);

    // The dialog is found as a child of the window, and press() has already returned while it is
    // open, so opening it does not block.
    auto *dialog = window.findChild<ShortcutsHelpDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
}

// Alt+Left and Alt+Right, and the mouse's side buttons over any widget of the window, walk the
// history of the router the shortcuts drive.
TEST_F(GlobalShortcutsTest, HistoryKeysAndMouseButtonsGoBackAndForward)
{
    // Together with the initial page the history is now /clients, /dashboard, /messages.
    appRouter.go(u"/dashboard"_s);
    appRouter.go(u"/messages"_s);
    appRouter.currentPage()->setFocus();

    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(appRouter.state().location(), u"/dashboard"_s);
    press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(appRouter.state().location(), u"/messages"_s);

    // The press alone moves the history; no release is sent.
    QTest::mousePress(appRouter.currentPage(), Qt::BackButton);
    EXPECT_EQ(appRouter.state().location(), u"/dashboard"_s);
    QTest::mousePress(appRouter.currentPage(), Qt::BackButton);
    EXPECT_EQ(appRouter.state().location(), u"/clients"_s);
    // Two steps back reached /clients, so one step forward gives /dashboard and not /messages.
    QTest::mousePress(appRouter.currentPage(), Qt::ForwardButton);
    EXPECT_EQ(appRouter.state().location(), u"/dashboard"_s);
    QTest::mousePress(appRouter.currentPage(), Qt::LeftButton); // an ordinary click: no move
    EXPECT_EQ(appRouter.state().location(), u"/dashboard"_s);
}

// Records the keys that reach a widget.
class KeyRecorder : public QObject {
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        // Returning false lets the event go on to the widget, so recording changes nothing.
        return false;
    }
};

TEST_F(GlobalShortcutsTest, EscapeIsLeftToTheFocusedWidget)
{
    KeyRecorder recorder;
    // Qt does not deliver a key press that a shortcut has consumed, so the recorder would stay
    // empty if Escape were bound globally.
    appRouter.currentPage()->installEventFilter(&recorder);

    press(Qt::Key_Escape, Qt::NoModifier);

    EXPECT_EQ(recorder.keys, QList<int> { Qt::Key_Escape });
}

} // namespace
