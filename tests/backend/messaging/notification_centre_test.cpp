// The notification centre as the user sees it, against the backend stand-in:
// notifications are seeded by writing the stand-in's database, as other services would.

#include "live_client.h"
#include "stand_in_database.h"

#include "core/navigation/router_of.h"
#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/notifications/notifications_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/features/notifications/screens/notifications_screen.h"
#include "presentation/features/notifications/widgets/notification_tab_bar.h"
#include "presentation/features/notifications/widgets/notification_tile.h"

#include "router/router.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"
#include "ui/snack_bar.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace notificationcentretest {

using Json = nlohmann::ordered_json;

// Holds the id of the user the screen should take as signed in, empty until the fixture sets it.
// It is kept alive so that the value remains even while nothing is watching it.
inline const auto centreUserProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<QString>(); }, state::Lifetime::KeepAlive);

using backendtest::StandInDatabase;

// The owner of a company signed in to the stand-in, with the application's state over it.
class NotificationCentre : public nettest::StillClock, public backendtest::LiveClientTest {
protected:
    // The still clock is the first base class, so it exists by the time the client is built with
    // it. The database handle opens the data folder of the backend that the second base class has
    // started.
    NotificationCentre()
        : backendtest::LiveClientTest(clock)
        , database(backend.dataFolder())
    {
        ownerId = backend.userId(ownerToken);
        container.overrideWithValue(httpClientProvider, live);
        // Watching, and not reading once, makes a later change of the test's user reach whatever
        // depends on the signed-in id.
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &ref) { return ref.watch(centreUserProvider); });
        container.set(centreUserProvider, std::optional<QString>(ownerId));
    }

    // Runs before the members and base classes are destroyed, so the screen goes while the
    // container it was built with still exists. Deleting a null window does nothing.
    ~NotificationCentre() override { delete window; }

    // Writes straight to the database for the signed-in owner and returns the new id. No request
    // goes through the client, so an open screen learns of the entry at its next fetch.
    QString seed(const char *type, const QString &title, const QDateTime &created,
        bool read = false, const Json &data = Json())
    {
        return database.addNotification(companyId, ownerId, type, title, created, read, data);
    }

    // Can be called again within a test: the old window goes first, together with the screen
    // inside it.
    void openScreen(const QLocale &locale = QLocale(QLocale::English), int width = 720)
    {
        delete window;
        window = new QWidget;
        window->resize(width, 900);
        new LocalizationScope(window, locale);
        screen = new NotificationsScreen(container, window);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->addWidget(screen);
        window->show();
        // A fatal failure here or in the wait leaves just the helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        waitForFreshList();
    }

    // Waits until the list the screen fetched on opening (or after a change) has arrived.
    void waitForFreshList()
    {
        container.settle();
        // Waits just for loading to end, so a fetch that failed ends the wait too; the test with
        // the stopped backend depends on that.
        ASSERT_TRUE(testsupport::waitUntil([this] {
            const auto list = container.read(notificationsProvider);
            return !list.isLoading();
        }));
        // Lets pending events run, so the widgets have taken up the new list before they are
        // inspected.
        QCoreApplication::processEvents();
    }

    // Counts a tile if nothing between it and the window hides it, which leaves out tiles of a tab
    // that is not showing. The order is that of the object tree, not of positions on the screen.
    [[nodiscard]] QStringList shownTitles() const
    {
        QStringList titles;
        for (const NotificationTile *tile : window->findChildren<NotificationTile *>()) {
            if (tile->isVisibleTo(window))
                titles << tile->notification().title;
        }
        return titles;
    }

    // Unlike shownTitles(), this does not ask whether a label is visible; each heading that exists
    // in the window is counted.
    [[nodiscard]] QStringList sections() const
    {
        QStringList titles;
        for (const QLabel *label : window->findChildren<QLabel *>(u"notificationSection"_s))
            titles << label->text();
        return titles;
    }

    // Compares the stored title, emoji included, and returns the first match whether visible or
    // not. The result is null if there is none, and it may dangle once the list is rebuilt.
    [[nodiscard]] NotificationTile *tileTitled(const QString &title) const
    {
        for (NotificationTile *tile : window->findChildren<NotificationTile *>()) {
            if (tile->notification().title == title)
                return tile;
        }
        return nullptr;
    }

    [[nodiscard]] NotificationTabBar *tabs() const
    {
        return window->findChild<NotificationTabBar *>(u"notificationTabs"_s);
    }

    // Empty when no bar is showing, so tests can wait for the text to become non-empty.
    [[nodiscard]] QString notice() const
    {
        ui::SnackBar *bar = ui::SnackBar::current(window);
        return bar ? bar->message() : QString();
    }

    // Drags the row from its end to its start, as a finger or mouse swiping it away.
    static void swipeAway(QWidget *tile)
    {
        const int y = tile->height() / 2;
        const auto send = [tile](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            // The same point is given relative to the tile, to its window and to the screen, as
            // the event requires.
            QMouseEvent event(type, at, tile->mapTo(tile->window(), at), tile->mapToGlobal(at),
                Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(tile, &event);
        };
        send(QEvent::MouseButtonPress, { tile->width() - 10, y }, Qt::LeftButton);
        // Steps of 40 pixels towards the start. On a tile 720 wide the press is at 710, the moves
        // run from 690 down to 50, and the release is at 10.
        for (int x = tile->width() - 30; x > 10; x -= 40)
            send(QEvent::MouseMove, { x, y }, Qt::LeftButton);
        // The buttons are those still held after the event, so a release of the left one reports
        // none.
        send(QEvent::MouseButtonRelease, { 10, y }, Qt::NoButton);
    }

    // Saves one picture for each theme and fails if a text on it is too hard to read against its
    // background.
    void render(const QString &name)
    {
        const QString folder = testsupport::renderFolder();
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // The new theme has to reach the widgets before the window is grabbed.
            QCoreApplication::processEvents();
            const QString file = name + (dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(window->grab().save(QDir(folder).absoluteFilePath(file + u".png"_s)));
            const QStringList unreadable = testsupport::unreadableTexts(window);
            EXPECT_TRUE(unreadable.isEmpty()) << file.toStdString() << ":\n"
                                              << unreadable.join(u'\n').toStdString();
        }
        // The theme is not tied to this window, so the light one is put back for whatever runs
        // next.
        ui::applyTheme(ui::Theme::light());
    }

    StandInDatabase database;
    QString ownerId;
    // Owned here: deleted by the destructor and whenever openScreen() builds a new one.
    QWidget *window = nullptr;
    // Belongs to the window and is deleted with it, so it is valid from openScreen() until that
    // window goes.
    NotificationsScreen *screen = nullptr;
};

// Uses the local time zone, the one in which the user's days begin and end.
QDateTime todayAt(int hour, int minute, int second = 0)
{
    return QDateTime(QDate::currentDate(), QTime(hour, minute, second));
}

TEST_F(NotificationCentre, ShowsTheUsersOwnNotificationsInTabsAndDaySections)
{
    seed("quote_accepted", u"Old quote accepted"_s, todayAt(9, 0).addDays(-40), true);
    // Two times at the edge of the day: exactly midnight is listed under Yesterday and one second
    // later under Today.
    seed("quote_sent", u"Quote sent at midnight"_s, todayAt(0, 0));
    seed("project_message", u"💬 New message in Oak"_s, todayAt(0, 0, 1));
    const QString someoneElse
        = backend.userId(backend.memberOf(ownerToken, u"ann@shop.test"_s, u"fabricator"_s));
    // The newest entry of all, but for a colleague; if it leaked in, the unread count would be 3.
    database.addNotification(
        companyId, someoneElse, "project_message", u"Not for the owner"_s, todayAt(0, 0, 2), false);

    openScreen();

    ASSERT_NE(tabs(), nullptr);
    // Tab 0 is the unread one and tab 1 the read one, with two and one of the owner's entries.
    EXPECT_EQ(tabs()->countText(0), u"2"_s);
    EXPECT_EQ(tabs()->countText(1), u"1"_s);
    EXPECT_EQ(
        shownTitles(), (QStringList { u"💬 New message in Oak"_s, u"Quote sent at midnight"_s }));
    EXPECT_EQ(sections(), (QStringList { u"Today"_s, u"Yesterday"_s }));
    ASSERT_NE(tileTitled(u"💬 New message in Oak"_s), nullptr);
    // The tile's label drops the leading emoji, while the notification itself keeps it.
    EXPECT_EQ(
        tileTitled(u"💬 New message in Oak"_s)->findChild<QLabel *>(u"notificationTitle"_s)->text(),
        u"New message in Oak"_s);
    EXPECT_TRUE(window->findChild<QWidget *>(u"markAllAsRead"_s)->isVisible());

    QTest::mouseClick(window->findChild<QAbstractButton *>(u"readTab"_s), Qt::LeftButton);
    EXPECT_EQ(screen->filter(), NotificationFilter::read);
    EXPECT_EQ(shownTitles(), QStringList { u"Old quote accepted"_s });
    // As sections() ignores visibility, this also shows that the headings of the unread tab are
    // gone from the window.
    EXPECT_EQ(sections(), QStringList { u"Older"_s });
}

TEST_F(NotificationCentre, MarkingAllReadEmptiesTheUnreadTab)
{
    seed("project_message", u"New message"_s, todayAt(0, 1));
    openScreen();
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"markAllAsRead"_s), Qt::LeftButton);
    // The rows leave first; the fetch that follows the change is awaited separately, so the counts
    // checked below come from the new list.
    ASSERT_TRUE(testsupport::waitUntil([this] { return shownTitles().isEmpty(); }));
    waitForFreshList();
    EXPECT_TRUE(window->findChild<QWidget *>(u"unreadEmptyState"_s)->isVisible());
    EXPECT_FALSE(window->findChild<QWidget *>(u"markAllAsRead"_s)->isVisible());
    EXPECT_EQ(tabs()->countText(1), u"1"_s);
    // Asks the backend itself, since the screen alone could look right without anything being
    // stored.
    EXPECT_FALSE(backend.get(u"/notifications"_s, ownerToken).data()[0]["read_at"].is_null());
    render(u"notifications-caught-up"_s);
}

TEST_F(NotificationCentre, SwipingARowAwayDeletesItOnTheBackend)
{
    seed("project_message", u"Keep me"_s, todayAt(0, 1));
    seed("quote_sent", u"Delete me"_s, todayAt(0, 2));
    openScreen();
    ASSERT_NE(tileTitled(u"Delete me"_s), nullptr);
    clock->advance(600); // past the client's short memory of the list it fetched on opening

    swipeAway(tileTitled(u"Delete me"_s));

    // Checked with no wait in between: the row must go at once, before the backend has answered.
    EXPECT_EQ(shownTitles(), QStringList { u"Keep me"_s });
    // The deletion travels in the background, so the backend is asked repeatedly until one entry
    // is left.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return backend.get(u"/notifications"_s, ownerToken).data().size() == 1; }));
    // The list fetched after the deletion shows the row gone for good.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto list = container.read(notificationsProvider);
        // An error also ends loading, so the value is read just after hasValue() has confirmed
        // there is one.
        return !list.isLoading() && list.hasValue() && list.value().size() == 1;
    }));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownTitles(), QStringList { u"Keep me"_s });
    // A deletion that succeeds is not announced.
    EXPECT_EQ(notice(), QString());
}

// A deletion the backend refuses is told, and the list comes back as the backend has it.
TEST_F(NotificationCentre, ARefusedDeletionIsToldAndTheListFetchedAgain)
{
    seed("project_message", u"Keep me"_s, todayAt(0, 1));
    const QString gone = seed("quote_sent", u"Already gone"_s, todayAt(0, 2));
    openScreen();
    // Removed behind the screen's back: the row can still be swiped, but the backend will not find
    // it.
    database.removeNotification(gone);
    // Known just to the database, so its appearance on the screen proves that the list was fetched
    // again and not merely put back from memory.
    seed("quote_sent", u"Arrived meanwhile"_s, todayAt(0, 3));
    clock->advance(600); // past the client's short memory of the list it fetched on opening

    swipeAway(tileTitled(u"Already gone"_s));

    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    // The one failure text, the backend's own words, where the page once had words of its own.
    EXPECT_EQ(notice(), u"Resource not found"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shownTitles().contains(u"Arrived meanwhile"_s); }));
    EXPECT_EQ(shownTitles(), (QStringList { u"Arrived meanwhile"_s, u"Keep me"_s }));
}

// An administrator approves a member's request from the notification: the member gets the
// permission and hears of it, and the buttons give way to the decided request.
TEST_F(NotificationCentre, ApprovingAnAccessRequestGrantsItAndRemovesTheButtons)
{
    const QString member = backend.memberOf(ownerToken, u"bob@shop.test"_s, u"fabricator"_s);
    // The request puts a notification with the decision buttons in the owner's list, so it must be
    // made before the screen opens.
    ASSERT_EQ(backend
                  .json("POST", u"/access-requests"_s, Json { { "permission", "projects.delete" } },
                      member)
                  .status,
        201);
    openScreen();
    auto *approve = window->findChild<QAbstractButton *>(u"approveAccessRequest"_s);
    ASSERT_NE(approve, nullptr);

    QTest::mouseClick(approve, Qt::LeftButton);

    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(), u"Access granted."_s);
    // Looks the button up again instead of using the earlier pointer, which may no longer be valid
    // once the tile is rebuilt.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return window->findChild<QAbstractButton *>(u"approveAccessRequest"_s) == nullptr;
    }));
    const Json told = backend.get(u"/notifications"_s, member).data();
    // The decision is the one notification the member has.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]["title"], "Your access request was approved");
}

// Another administrator decided first: the refusal is told, and the refetched list shows the
// request decided.
TEST_F(NotificationCentre, ARequestDecidedElsewhereIsToldAndItsButtonsGo)
{
    const QString member = backend.memberOf(ownerToken, u"bob@shop.test"_s, u"fabricator"_s);
    // The reply is kept for its id, which the other decision below needs.
    const Json asked = backend
                           .json("POST", u"/access-requests"_s,
                               Json { { "permission", "projects.delete" } }, member)
                           .data();
    openScreen();
    ASSERT_NE(window->findChild<QAbstractButton *>(u"approveAccessRequest"_s), nullptr);
    const QString decide = u"/access-requests/"_s
        + QString::fromStdString(asked["id"].get<std::string>()) + u"/decide"_s;
    // Goes straight to the backend, so the open screen still offers buttons for a request that is
    // already decided.
    ASSERT_EQ(backend.json("POST", decide, Json { { "approve", false } }, ownerToken).status, 200);
    clock->advance(600); // past the client's short memory of the list it fetched on opening

    QTest::mouseClick(
        window->findChild<QAbstractButton *>(u"rejectAccessRequest"_s), Qt::LeftButton);

    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(), u"This request has already been decided."_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return window->findChild<QAbstractButton *>(u"approveAccessRequest"_s) == nullptr;
    }));
}

// A tap on a notification marks it read on the backend and opens what it speaks of.
TEST_F(NotificationCentre, TappingANotificationMarksItReadAndOpensItsQuote)
{
    // The id in the data is what the tap turns into a path: "q7" leads to "/quotes/detail/q7".
    seed("quote_sent", u"Quote sent to the Souza family"_s, todayAt(0, 1), false,
        Json { { "quote_id", "q7" } });
    // Takes the place of the quote page with a bare label, since just the location matters here.
    const auto plain = [](const router::RouteState &state) -> QWidget * {
        return new QLabel(state.matchedLocation);
    };
    std::vector<router::Route> routes;
    routes.push_back(router::Route {
        .path = u"/notifications"_s, .builder = [this](const router::RouteState &) -> QWidget * {
            return new NotificationsScreen(container);
        } });
    routes.push_back(router::Route { .path = u"/quotes/detail/:id"_s, .builder = plain });
    router::Router appRouter(std::move(routes), { .initialLocation = u"/notifications"_s });
    // Done before the screen is shown and tapped, as the tap finds its way through the attached
    // router.
    attachRouter(appRouter);
    // The window is built by hand because here the screen comes from the router's view; the
    // fixture's own screen pointer is not set.
    delete window;
    window = new QWidget;
    window->resize(720, 900);
    new LocalizationScope(window, QLocale(QLocale::English));
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins({});
    layout->addWidget(appRouter.view());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    waitForFreshList();
    NotificationTile *tile = tileTitled(u"Quote sent to the Souza family"_s);
    ASSERT_NE(tile, nullptr);

    QTest::mouseClick(tile, Qt::LeftButton);

    // Checked right after the click, so opening the quote does not wait for the backend; the read
    // mark may come later and is polled for.
    EXPECT_EQ(appRouter.state().location(), u"/quotes/detail/q7"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return !backend.get(u"/notifications"_s, ownerToken).data()[0]["read_at"].is_null();
    }));
    // The window shows the view of a router that is local to this test, so it must go before the
    // router does. Clearing the pointer keeps the destructor from deleting it again.
    delete window;
    window = nullptr;
}

TEST_F(NotificationCentre, AFailedFetchShowsTheErrorWithARetry)
{
    seed("project_message", u"New message"_s, todayAt(0, 1));
    // Stopped before the screen opens, so its first fetch already fails and there is no earlier
    // list to fall back on.
    backend.stop();
    openScreen();
    auto *error = window->findChild<QWidget *>(u"notificationsError"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    // Without a list there is nothing to mark as read.
    EXPECT_FALSE(window->findChild<QWidget *>(u"markAllAsRead"_s)->isVisible());
}

// Makes 24 pictures: three languages, two widths, two tabs and two themes. The names are built
// from these, such as "notifications-en-1280-dark.png".
TEST_F(NotificationCentre, ScreenshotsInEachLanguage)
{
    seed("activity_assigned", u"📅 Installation assigned to you"_s,
        QDateTime::currentDateTime().addSecs(-300));
    // Long enough to test how a title wraps or is cut in the narrow window.
    seed("quote_follow_up",
        u"Follow up on the Oak kitchen quote of the Souza family before the new price list of "
        u"the cabinet maker takes effect at the start of next month"_s,
        QDateTime::currentDateTime().addDays(-1));
    seed("company_pending", u"Your company is awaiting approval"_s, todayAt(10, 0).addDays(-12));
    const QString member = backend.memberOf(ownerToken, u"bob@shop.test"_s, u"fabricator"_s);
    // Adds a row with decision buttons, whose labels also have to fit in each language.
    backend.json(
        "POST", u"/access-requests"_s, Json { { "permission", "projects.delete" } }, member);
    for (const auto &[locale, name] : { std::pair { QLocale(QLocale::English), "en" },
             std::pair { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
             std::pair { QLocale(QLocale::Spanish, QLocale::Spain), "es" } }) {
        for (const int width : { 1280, 500 }) {
            // A new window for each language and width, which opens on the unread tab.
            openScreen(locale, width);
            render(u"notifications-%1-%2"_s.arg(QString::fromLatin1(name)).arg(width));
            // None of the seeded entries is marked as read, so the second picture shows the read
            // tab without them.
            QTest::mouseClick(window->findChild<QAbstractButton *>(u"readTab"_s), Qt::LeftButton);
            render(u"notifications-%1-%2-read"_s.arg(QString::fromLatin1(name)).arg(width));
        }
    }
}

} // namespace notificationcentretest
