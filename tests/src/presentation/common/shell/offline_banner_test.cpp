#include "presentation/common/shell/offline_banner.h"

#include "presentation/common/company/facility_scope_helper_text.h"

#include "core/network/backend_reachability.h"
#include "core/providers/shared_state_providers.h"

#include "../../features/auth/screens/auth_screen_fixture.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include "prefs/preferences.h"
#include "ui/buttons/icon_button.h"

#include "support/temporary_data_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace offlinebannertest {

using authtest::Json;
using Trailing = OfflineBannerLook::Trailing;

struct LookCase {
    const char *name;
    bool online;
    bool serverSilent;
    SyncStatus sync;
    qint64 pending;
    // When false, the fields below are not compared, because the test returns once it has seen
    // that there is no look.
    bool shown;
    QRgb color;
    QString title;
    QString subtitle;
    Trailing trailing;
};

class OfflineBarLooks : public testing::TestWithParam<LookCase> { };

TEST_P(OfflineBarLooks, FollowTheNetworkAndTheQueue)
{
    const LookCase &c = GetParam();
    OfflineModeState state;
    state.isOnline = c.online;
    state.serverSilent = c.serverSilent;
    state.syncStatus = c.sync;
    state.pendingOperations = c.pending;
    const auto look = OfflineBannerLook::of(state, AppLocalizations(u"en"_s));
    ASSERT_EQ(look.has_value(), c.shown);
    if (!look)
        return;
    EXPECT_EQ(look->color, c.color);
    EXPECT_EQ(look->title, c.title);
    EXPECT_EQ(look->subtitle, c.subtitle);
    EXPECT_EQ(look->trailing, c.trailing);
}

// Being offline outranks the sync status: offline while syncing with 3 queued keeps the grey
// offline text and only swaps the pill for a spinner. A silent server changes the title alone.
// Online, the count appears in the subtitle for a partial sync but not while syncing or after an
// error.
INSTANTIATE_TEST_SUITE_P(States, OfflineBarLooks,
    testing::Values(LookCase { "onlineIdle", true, false, SyncStatus::Idle, 0, false, 0, {}, {},
                        Trailing::none },
        LookCase { "offlineNothingQueued", false, false, SyncStatus::Idle, 0, true, 0xFF616161,
            u"Offline Mode"_s, u"Using cached data"_s, Trailing::none },
        LookCase { "offlineThreeQueued", false, false, SyncStatus::Idle, 3, true, 0xFF616161,
            u"Offline Mode"_s, u"3 pending changes"_s, Trailing::pendingPill },
        LookCase { "offlineWhileSyncing", false, false, SyncStatus::Syncing, 3, true, 0xFF616161,
            u"Offline Mode"_s, u"3 pending changes"_s, Trailing::spinner },
        LookCase { "serverSilentThreeQueued", false, true, SyncStatus::Idle, 3, true, 0xFF616161,
            u"The server does not answer"_s, u"3 pending changes"_s, Trailing::pendingPill },
        LookCase { "onlineSyncing", true, false, SyncStatus::Syncing, 3, true, 0xFF1E88E5,
            u"Syncing..."_s, {}, Trailing::spinner },
        LookCase { "onlinePartial", true, false, SyncStatus::Partial, 2, true, 0xFFFB8C00,
            u"Sync pending"_s, u"2 pending changes"_s, Trailing::none },
        LookCase { "onlineError", true, false, SyncStatus::Error, 2, true, 0xFFE53935,
            u"Sync error"_s, {}, Trailing::none }),
    [](const auto &info) { return std::string(info.param.name); });

struct PlaceCase {
    const char *name;
    // In the same coordinates as the head. Controls that do not overlap the head's rows, 10 to 49,
    // take no room from it.
    QList<QRect> controls;
    QRect place;
};

class OfflineBarPlace : public testing::TestWithParam<PlaceCase> { };

// In a head 1000 px wide from x 0, a banner of at most 560 and at least 300 px.
TEST_P(OfflineBarPlace, TakesTheWidestStretchNoControlTakes)
{
    EXPECT_EQ(offlineBannerPlace(QRect(0, 10, 1000, 40), GetParam().controls, 560, 300),
        GetParam().place);
}

// The banner is centred in the widest free stretch. With no control that is (1000 - 560) / 2 =
// 220; with buttons from 880 it is (880 - 560) / 2 = 160; between 40 and 600 exactly 560 px are
// free, so it starts at 40. In the last case no stretch is wider than 160 px, so the banner keeps
// its minimum of 300 px and is centred on the first of the widest, 140 to 300: 220 - 150 = 70,
// which overlaps the controls on both sides.
INSTANTIATE_TEST_SUITE_P(Heads, OfflineBarPlace,
    testing::Values(PlaceCase { "noControl", {}, QRect(220, 10, 560, 40) },
        PlaceCase { "buttonsAtTheRight", { QRect(880, 12, 40, 40), QRect(940, 12, 40, 40) },
            QRect(160, 10, 560, 40) },
        PlaceCase { "aBackButtonAndButtonsAtTheRight",
            { QRect(0, 12, 40, 40), QRect(600, 12, 40, 40), QRect(940, 12, 40, 40) },
            QRect(40, 10, 560, 40) },
        PlaceCase { "controlsBelowTheHead", { QRect(0, 60, 1000, 40) }, QRect(220, 10, 560, 40) },
        PlaceCase { "tooNarrowAStretch",
            { QRect(100, 12, 40, 40), QRect(300, 12, 40, 40), QRect(500, 12, 40, 40),
                QRect(700, 12, 40, 40), QRect(900, 12, 40, 40) },
            QRect(70, 10, 300, 40) }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OfflineBar, ShowsThePillOnlyForQueuedChangesOffline)
{
    QWidget window;
    LocalizationScope scope(&window, QLocale(QLocale::English));
    auto *bar = new OfflineBanner(&window);
    window.show();
    // Showing the parent does not show the bar; it stays hidden until a state gives it something
    // to say.
    EXPECT_FALSE(bar->isVisible());
    OfflineModeState state;
    state.isOnline = false;
    state.pendingOperations = 3;
    bar->setState(state);
    EXPECT_TRUE(bar->isVisible());
    auto *pill = bar->findChild<QLabel *>(u"offlineBannerPill"_s);
    EXPECT_TRUE(pill->isVisible());
    EXPECT_EQ(pill->text(), u"3"_s);
    // The three pending operations stay in the state, so this also shows that an idle online state
    // hides the bar whatever is queued.
    state.isOnline = true;
    state.syncStatus = SyncStatus::Idle;
    bar->setState(state);
    EXPECT_FALSE(bar->isVisible());
}

class FacilityHint : public testing::Test {
protected:
    void SetUp() override
    {
        // The dismissal is cached for the whole process, so it is cleared before and after each
        // test to keep one test's click out of the next.
        FacilityScopeHelperText::resetCache();
        // Given a parent widget, the layout installs itself there, and hint() reaches it through
        // window.layout().
        new QVBoxLayout(&window);
        window.show();
    }
    void TearDown() override { FacilityScopeHelperText::resetCache(); }

    FacilityScopeHelperText *hint(prefs::Preferences *from)
    {
        // As a switcher lays it out: a closed hint stays hidden.
        auto *made = new FacilityScopeHelperText(from, &window);
        window.layout()->addWidget(made);
        QCoreApplication::processEvents();
        return made;
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    // Declared before store, whose file lies in this folder: it is created first and removed last.
    testsupport::TemporaryDataFolder folder;
    prefs::Preferences store { folder.filePath(u"prefs.ini"_s) };
};

TEST_F(FacilityHint, ClosedUnderOneSwitcherItIsGoneUnderEveryLaterOneAndAfterARestart)
{
    FacilityScopeHelperText *first = hint(&store);
    ASSERT_TRUE(first->isVisible());
    QTest::mouseClick(
        first->findChild<ui::IconButton *>(u"facilityScopeHelperClose"_s), Qt::LeftButton);
    EXPECT_FALSE(first->isVisible());
    // A new hint on the same preferences, as another switcher would make it.
    EXPECT_FALSE(hint(&store)->isVisible());

    FacilityScopeHelperText::resetCache(); // a new run
    // With the cache cleared and a second Preferences on the same file, the dismissal can only
    // come from what the click stored.
    prefs::Preferences restarted(folder.filePath(u"prefs.ini"_s));
    EXPECT_FALSE(hint(&restarted)->isVisible());
}

TEST_F(FacilityHint, AnUnreadableValueKeepsItHidden)
{
    // The first test shows that a missing key leaves the hint visible. A value that is present but
    // cannot be read counts as closed instead.
    store.setString(QString::fromLatin1(FacilityScopeHelperText::kDismissedKey), u"no"_s);
    EXPECT_FALSE(hint(&store)->isVisible());
}

// The shell's page, signed in at the backend stand-in, while the stand-in goes away and returns.
class OfflineBarInTheShell : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        backend = std::make_unique<authtest::BackendStandIn>();
        ASSERT_FALSE(backend->baseUrl().isEmpty()) << backend->failure().toStdString();
        // The health probe asks the stand-in, as the application asks its own backend.
        container.overrideWithValue(
            backendReachabilityProvider, std::make_shared<BackendReachability>(backend->baseUrl()));
        connectTo(backend->baseUrl());
    }

    [[nodiscard]] bool bannerShown() const
    {
        // Looked up on every call, so a wait can begin before the banner exists: a null result
        // counts as not shown.
        auto *banner = window->findChild<QWidget *>(u"offlineBanner"_s);
        return banner && banner->isVisible();
    }
};

TEST_F(OfflineBarInTheShell, ComesAndGoesWithoutMovingTheWidgetUnderThePointer)
{
    // An ASSERT inside a helper ends only the helper. This wrapper ends the test too when signing
    // in fails.
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 800));
    QAbstractButton *pointed = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // Takes the first visible button that has a width, since a button not laid out yet would
        // give no useful point to hover over.
        for (auto *button : appRouter->currentPage()->findChildren<QAbstractButton *>())
            if (button->isVisible() && button->width() > 0)
                return (pointed = button) != nullptr;
        return false;
    }));
    testsupport::settleWindow(*window);
    const QPoint at = pointed->mapToGlobal(pointed->rect().center());
    QTest::mouseMove(pointed);
    // childAt() returns the deepest child, such as a label inside the button, so the walk goes up
    // through the parents. It ends in null when something other than the button lies at the point.
    const auto underThePointer = [&] {
        QWidget *found = window->childAt(window->mapFromGlobal(at));
        while (found && found != pointed)
            found = found->parentWidget();
        return found;
    };
    ASSERT_EQ(underThePointer(), pointed);
    // The sidebar's foot, where its last row stands.
    QWidget *sidebar = window->findChild<QWidget *>(u"dashboardSidebar"_s);
    ASSERT_NE(sidebar, nullptr);
    // Global coordinates, taken before the server stops, so that a shift of the page or the
    // sidebar shows up in the later comparisons.
    const QRect sidebarAt(sidebar->mapToGlobal(QPoint(0, 0)), sidebar->size());

    backend->stop();
    // A read that finds no server, and nothing kept from before, takes the application offline.
    EXPECT_ANY_THROW(testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/activities?per_page=3"_s)));
    ASSERT_TRUE(testsupport::waitUntil([&] { return bannerShown(); }));
    testsupport::settleWindow(*window);
    ASSERT_TRUE(window->grab().toImage().save(
        testsupport::renderFolder() + u"/offline-banner-in-the-shell-1280.png"_s));
    EXPECT_EQ(pointed->mapToGlobal(pointed->rect().center()), at);
    EXPECT_EQ(underThePointer(), pointed);
    EXPECT_EQ(QRect(sidebar->mapToGlobal(QPoint(0, 0)), sidebar->size()), sidebarAt);
    // Beside the sidebar, at the pages' foot.
    auto *banner = window->findChild<QWidget *>(u"offlineBanner"_s);
    // QRect::right() is the last column inside the rectangle, left + width - 1, so the banner may
    // start there at the earliest.
    EXPECT_GE(banner->mapToGlobal(QPoint(0, 0)).x(), sidebarAt.right());

    ASSERT_TRUE(backend->startAgain());
    // The test sends no request after the restart, so the application has to notice by itself that
    // the server is back. The wait is given 20 seconds for that.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !bannerShown(); }, std::chrono::seconds(20)));
    testsupport::settleWindow(*window);
    EXPECT_EQ(pointed->mapToGlobal(pointed->rect().center()), at);
    EXPECT_EQ(underThePointer(), pointed);
}

// The banner takes its own clicks and stands where the page's head has no control: over the
// calendar's head (its search, day and three-day buttons) and a job's page (its refresh, edit
// and menu), at a laptop's width and a narrow window's, it hides none of them, and a click on
// any point of it opens nothing.
TEST_F(OfflineBarInTheShell, HidesNoControlAndAClickOnAnyPointOfItOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    // The job is posted while the server still runs and is dated today.
    const QString job = postedId(u"/activities"_s,
        Json { { "type", "install" },
            { "scheduled_date", QDate::currentDate().toString(Qt::ISODate).toStdString() },
            { "scheduled_time", "09:00" }, { "duration_minutes", 60 },
            { "force_schedule", true } });
    const QString jobPage = u"/calendar/activity/"_s + job;
    // The job is read once while the server answers, as the crew opened it in the morning.
    open(jobPage, QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The menu is the sign that the job's page has been drawn, so the server is not stopped
        // before that.
        auto *menu = window->findChild<QWidget *>(u"activityMenu"_s);
        return menu && menu->isVisible();
    }));
    backend->stop();
    // The dashboard's head holds chips drawn by hand, which show their pointing hand.
    const QHash<QString, QString> pageNames { { u"/calendar"_s, u"calendar-"_s },
        { jobPage, u"job-"_s }, { u"/dashboard"_s, u"dashboard-"_s } };
    // For each page, a widget in its head whose visibility tells that the head is drawn. Checking
    // for covered controls earlier could pass only because there were none yet.
    const QHash<QString, QString> headShownOn { { u"/calendar"_s, u"calendarPersonChip"_s },
        { jobPage, u"activityMenu"_s }, { u"/dashboard"_s, u"hero-ai-claude"_s } };
    for (const QString &page : { u"/calendar"_s, jobPage, u"/dashboard"_s }) {
        for (const QSize size : { QSize(1280, 800), QSize(500, 800) }) {
            const QString name = pageNames.value(page) + QString::number(size.width());
            SCOPED_TRACE(name.toStdString());
            open(page, QLocale(QLocale::English), size);
            ASSERT_TRUE(testsupport::waitUntil([&] { return bannerShown(); }));
            // The page's head drawn: the calendar's chips are laid out again as each of its
            // reads fails.
            const QString headShown = headShownOn.value(page);
            // The window is settled and the widget looked up anew on each try, because a layout
            // pass may replace the widget found before.
            ASSERT_TRUE(testsupport::waitUntil([&] {
                testsupport::settleWindow(*window);
                auto *control = window->findChild<QWidget *>(headShown);
                return control && control->isVisible();
            }));
            auto *banner = window->findChild<QWidget *>(u"offlineBanner"_s);
            // The set of visible widgets outside the banner. Compared before and after a click, it
            // reveals any widget that appeared or vanished, while changes inside the banner do not
            // count.
            const auto shownBesideIt = [&] {
                QSet<QWidget *> shown;
                for (QWidget *each : window->findChildren<QWidget *>())
                    if (each != banner && !banner->isAncestorOf(each) && each->isVisible())
                        shown.insert(each);
                return shown;
            };
            // The controls under the banner; the rest of the page may still arrive, and the
            // banner steps aside from what comes under it.
            const auto hidden = [&] {
                // Both rectangles are mapped to the window, because widgets with different parents
                // have no other common coordinates.
                const QRect covered(banner->mapTo(window, QPoint()), banner->size());
                QStringList names;
                for (QWidget *each : shownBesideIt()) {
                    // Without WA_SetCursor, cursor() returns the parent's cursor, and every plain
                    // child of a clickable widget would count as a control.
                    const bool pointingHand = each->testAttribute(Qt::WA_SetCursor)
                        && each->cursor().shape() == Qt::PointingHandCursor;
                    const bool control = qobject_cast<QAbstractButton *>(each)
                        || qobject_cast<QLineEdit *>(each) || pointingHand;
                    // A control without an object name adds an empty string, which still makes the
                    // list non-empty and keeps the wait going.
                    if (control
                        && covered.intersects(QRect(each->mapTo(window, QPoint()), each->size())))
                        names.append(each->objectName());
                }
                return names;
            };
            EXPECT_TRUE(testsupport::waitUntil([&] {
                testsupport::settleWindow(*window);
                return hidden().isEmpty();
            })) << hidden().join(u", "_s).toStdString();
            // Measured again after the wait, since the banner may have moved aside in the
            // meantime.
            const QRect covered(banner->mapTo(window, QPoint()), banner->size());
            ASSERT_TRUE(window->grab().save(
                testsupport::renderFolder() + u"/offline-banner-"_s + name + u".png"_s));
            // Active already, as a window the user works in: a click does not activate it.
            QApplication::setActiveWindow(window);
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            testsupport::settleWindow(*window);
            // Taken after the window is active and settled, so that late layout changes are not
            // blamed on the first click.
            const QSet<QWidget *> before = shownBesideIt();
            const QString location = appRouter->state().uri.toString();
            // Through the window, as the pointer clicks: each point goes to what stands there.
            QWindow *handle = window->windowHandle();

            // Every row and every second column is clicked: a banner of 300 by 40 px gets 150 * 40
            // = 6000 clicks.
            for (int y = 0; y < covered.height(); ++y) {
                for (int x = 0; x < covered.width(); x += 2) {
                    QTest::mouseClick(handle, Qt::LeftButton, {}, covered.topLeft() + QPoint(x, y));
                    // The four checks cover a menu, a dialog, a change within the window and a
                    // change of route. The first failure ends the test and prints the offset from
                    // the banner's top left corner.
                    ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << x << "," << y;
                    ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << x << "," << y;
                    ASSERT_EQ(shownBesideIt(), before) << x << "," << y;
                    ASSERT_EQ(appRouter->state().uri.toString(), location) << x << "," << y;
                }
            }
        }
    }
}

} // namespace offlinebannertest
