#include "core/services/router_permissions_binding.h"

#include "core/providers/shared_state_providers.h"
#include "core/router/app_router.h"
#include "core/router/router_session_provider.h"
#include "core/services/os_permissions_provider.h"
#include "core/storage/preferences_source.h"
#include "pages/app_route_table.h"

#include "fake_os_permissions.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "prefs/preferences.h"
#include "router/router.h"
#include "state/container.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const RouterSession kSignedInMember { .status = AuthStatus::authenticated,
    .hasUser = true,
    .email = u"ana@shop.com"_s,
    .hasCompany = true };

/// The application's router over a session that is signed in, with the permission prompts
/// following the permission state of an installation whose stored flags the test sets.
class RouterPermissionsTest : public testing::Test {
protected:
    testsupport::TemporaryDataFolder folder;
    prefs::Preferences preferences { folder.filePath(u"prefs.ini"_s) };
    std::shared_ptr<FakeOsPermissions> os = std::make_shared<FakeOsPermissions>();
    state::Container container;

    RouterPermissionsTest()
    {
        container.overrideWithValue(preferencesSourceProvider,
            std::make_shared<PreferencesSource>(
                [this]() -> prefs::Preferences & { return preferences; }));
        container.overrideWithValue(osPermissionsProvider, std::shared_ptr<OsPermissions>(os));
        bindRouterPermissions(container);
        container.overrideWithValue(appRouteTableProvider, AppRouteTable(&buildAppRoutes));
    }

    void storeFlags(bool firstLaunchDone, bool locationAsked, bool notificationAsked)
    {
        preferences.setBool(
            QString::fromLatin1(PermissionNotifier::kFirstLaunchDoneKey), firstLaunchDone);
        preferences.setBool(
            QString::fromLatin1(PermissionNotifier::kLocationAskedKey), locationAsked);
        preferences.setBool(
            QString::fromLatin1(PermissionNotifier::kNotificationAskedKey), notificationAsked);
    }

    /// Starts the router and waits until the permission state has loaded and been acted on.
    std::shared_ptr<router::Router> start(const RouterSession &session = kSignedInMember)
    {
        container.set(routerSessionProvider, session);
        const auto router = container.read(appRouterProvider);
        EXPECT_TRUE(testsupport::waitUntil(
            [this] { return !container.read(routerPermissionsProvider).isLoading; }));
        testsupport::runQueuedWork();
        return router;
    }

    bool reaches(const std::shared_ptr<router::Router> &router, const QString &expected)
    {
        const bool reached = testsupport::waitUntil(
            [&] { return router->state().location() == expected; }, std::chrono::seconds(2));
        EXPECT_TRUE(reached) << router->state().location().toStdString() << " instead of "
                             << expected.toStdString();
        return reached;
    }
};

struct GateCase {
    const char *name;
    bool firstLaunchDone;
    bool locationAsked;
    bool notificationAsked;
    LocationPermission location;
    bool demoAccount;
    const char *expected; // where visiting /clients?tab=open lands once the state has loaded
};

class PermissionGates : public RouterPermissionsTest,
                        public testing::WithParamInterface<GateCase> { };

TEST_P(PermissionGates, SendTheUserToTheDuePromptWithTheVisitedAddress)
{
    const GateCase &c = GetParam();
    storeFlags(c.firstLaunchDone, c.locationAsked, c.notificationAsked);
    os->location = c.location;
    RouterSession session = kSignedInMember;
    session.isDemoAccount = c.demoAccount;
    const auto router = start(session);
    router->go(u"/clients?tab=open"_s);
    reaches(router, QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, PermissionGates,
    testing::Values(GateCase { "firstRunShowsNoPrompt", false, false, false,
                        LocationPermission::denied, false, "/clients?tab=open" },
        GateCase { "locationComesFirst", true, false, false, LocationPermission::denied, false,
            "/location-permission?next=%2Fclients%3Ftab%3Dopen" },
        GateCase { "grantedLocationNeedsNoPrompt", true, false, false,
            LocationPermission::whileInUse, false,
            "/notification-permission?next=%2Fclients%3Ftab%3Dopen" },
        GateCase { "notificationAfterLocation", true, true, false, LocationPermission::denied,
            false, "/notification-permission?next=%2Fclients%3Ftab%3Dopen" },
        GateCase { "demoAccountSkipsNotifications", true, true, false, LocationPermission::denied,
            true, "/clients?tab=open" },
        GateCase { "bothAnswered", true, true, true, LocationPermission::denied, false,
            "/clients?tab=open" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RouterPermissionsTest, AnsweringEachPromptMovesOnToTheNextAndThenToTheVisitedAddress)
{
    storeFlags(true, false, false);
    os->locationAfterRequest = LocationPermission::denied;
    const auto router = start();
    router->go(u"/clients?tab=open"_s);
    ASSERT_TRUE(reaches(router, u"/location-permission?next=%2Fclients%3Ftab%3Dopen"_s));

    const auto notifier = container.notifier(permissionProvider);
    testsupport::awaitTask(notifier->requestLocationPermission());
    ASSERT_TRUE(reaches(router, u"/notification-permission?next=%2Fclients%3Ftab%3Dopen"_s));

    testsupport::awaitTask(notifier->skipNotificationPermission());
    reaches(router, u"/clients?tab=open"_s);
}

TEST_F(RouterPermissionsTest, NoPromptWhileTheStateIsLoading)
{
    storeFlags(true, false, false);
    os->failLocationCheck = true; // the initial read never finishes
    container.set(routerSessionProvider, kSignedInMember);
    const auto router = container.read(appRouterProvider);
    router->go(u"/clients"_s);
    // No prompt may open: a bounded wait.
    testsupport::holdsFor(
        [&] { return router->state().location() == u"/clients"_s; }, std::chrono::milliseconds(50));
    EXPECT_EQ(router->state().location(), u"/clients"_s);
}

} // namespace
