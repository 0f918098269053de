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
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace offlinebannertest {

using Trailing = OfflineBannerLook::Trailing;

struct LookCase {
    const char *name;
    bool online;
    bool serverSilent;
    SyncStatus sync;
    qint64 pending;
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

TEST(OfflineBar, ShowsThePillOnlyForQueuedChangesOffline)
{
    QWidget window;
    LocalizationScope scope(&window, QLocale(QLocale::English));
    auto *bar = new OfflineBanner(&window);
    window.show();
    EXPECT_FALSE(bar->isVisible());
    OfflineModeState state;
    state.isOnline = false;
    state.pendingOperations = 3;
    bar->setState(state);
    EXPECT_TRUE(bar->isVisible());
    auto *pill = bar->findChild<QLabel *>(u"offlineBannerPill"_s);
    EXPECT_TRUE(pill->isVisible());
    EXPECT_EQ(pill->text(), u"3"_s);
    state.isOnline = true;
    state.syncStatus = SyncStatus::Idle;
    bar->setState(state);
    EXPECT_FALSE(bar->isVisible());
}

class FacilityHint : public testing::Test {
protected:
    void SetUp() override
    {
        FacilityScopeHelperText::resetCache();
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
    EXPECT_FALSE(hint(&store)->isVisible());

    FacilityScopeHelperText::resetCache(); // a new run
    prefs::Preferences restarted(folder.filePath(u"prefs.ini"_s));
    EXPECT_FALSE(hint(&restarted)->isVisible());
}

TEST_F(FacilityHint, AnUnreadableValueKeepsItHidden)
{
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
        auto *banner = window->findChild<QWidget *>(u"offlineBanner"_s);
        return banner && banner->isVisible();
    }
};

TEST_F(OfflineBarInTheShell, ComesAndGoesWithoutMovingTheWidgetUnderThePointer)
{
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 800));
    QAbstractButton *pointed = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (auto *button : appRouter->currentPage()->findChildren<QAbstractButton *>())
            if (button->isVisible() && button->width() > 0)
                return (pointed = button) != nullptr;
        return false;
    }));
    testsupport::settleWindow(*window);
    const QPoint at = pointed->mapToGlobal(pointed->rect().center());
    QTest::mouseMove(pointed);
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
    EXPECT_GE(banner->mapToGlobal(QPoint(0, 0)).x(), sidebarAt.right());

    ASSERT_TRUE(backend->startAgain());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !bannerShown(); }, std::chrono::seconds(20)));
    testsupport::settleWindow(*window);
    EXPECT_EQ(pointed->mapToGlobal(pointed->rect().center()), at);
    EXPECT_EQ(underThePointer(), pointed);
}

} // namespace offlinebannertest
