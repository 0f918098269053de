/*
 * Takes the permission state through loading, requests and restarts, with a fake operating system
 * and one preferences file. Starting a run replaces the container, so whatever the next run still
 * knows came from the file or was asked of the system again. Requests are coroutines: most tests
 * wait for the result, while those that look at the state in between start the request unawaited
 * and poll. Overrides are read when a run starts, so a test swaps the clock or the facility before
 * that.
 */
#include "core/services/permission_service.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/os_permissions_provider.h"
#include "core/services/photo_library_access.h"
#include "core/storage/preferences_source.h"
#include "core/utils/time/app_clock.h"

#include "fake_os_permissions.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "prefs/preferences.h"
#include "state/container.h"
#include "state/subscription.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Taken from the notifier's own constants, so the tests read and write the very entries it uses.
const QString kLocationAsked = QString::fromLatin1(PermissionNotifier::kLocationAskedKey);
const QString kNotificationAsked = QString::fromLatin1(PermissionNotifier::kNotificationAskedKey);
const QString kFirstLaunchDone = QString::fromLatin1(PermissionNotifier::kFirstLaunchDoneKey);

/// One installation (its preferences file) over which the test starts runs of the application,
/// each a fresh container with its own permission state.
class PermissionServiceTest : public testing::Test {
protected:
    testsupport::TemporaryDataFolder folder;
    prefs::Preferences preferences { folder.filePath(u"prefs.ini"_s) };
    std::shared_ptr<FakeOsPermissions> os = std::make_shared<FakeOsPermissions>();
    // What the container receives. It is kept apart from `os` so that a test can install another
    // implementation, while `os` keeps the fake's type for setting answers and reading counters.
    std::shared_ptr<OsPermissions> facility = os;
    std::shared_ptr<const AppClock> clock = std::make_shared<const AppClock>();
    std::unique_ptr<state::Container> container;
    state::Subscription keepAlive;
    bool storeBroken = false;

    std::shared_ptr<PreferencesSource> source
        = std::make_shared<PreferencesSource>([this]() -> prefs::Preferences & {
              // Looked at on each access, so a test can break and mend the store in the middle of
              // a run. Direct use of `preferences` is not affected, and tests can still inspect
              // it.
              if (storeBroken)
                  throw std::runtime_error("preferences store locked");
              return preferences;
          });

    ~PermissionServiceTest() override
    {
        // The subscription belongs to the container, so it is released first, and both go before
        // the store and the fake they use.
        keepAlive = {};
        container.reset();
    }

    /// Starts a run; with `waitForLoad`, waits until its permission state has loaded.
    PermissionState startRun(bool waitForLoad = true)
    {
        keepAlive = {};
        container = std::make_unique<state::Container>();
        // The overrides come before listen(), which is the first use of the provider and builds
        // its state from them.
        container->overrideWithValue(osPermissionsProvider, facility);
        container->overrideWithValue(preferencesSourceProvider, source);
        container->overrideWithValue(appClockProvider, clock);
        keepAlive = container->listen(permissionProvider, [](const auto &, const auto &) {});
        if (waitForLoad) {
            // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
            EXPECT_TRUE(testsupport::waitUntil([this] { return !state().isLoading; }));
        }
        // A copy of the state at this moment; later changes are seen only through state().
        return state();
    }

    PermissionState state() { return container->read(permissionProvider); }
    std::shared_ptr<PermissionNotifier> notifier()
    {
        return container->notifier(permissionProvider);
    }
};

TEST_F(PermissionServiceTest, StartsLoadingWithEverythingElseFalse)
{
    // Not waited for, so this is the state before anything has been read.
    const PermissionState initial = startRun(false);
    EXPECT_TRUE(initial.isLoading);
    EXPECT_FALSE(initial.firstLaunch);
    EXPECT_FALSE(initial.locationPermissionAsked);
    EXPECT_FALSE(initial.notificationPermissionAsked);
    EXPECT_FALSE(initial.hasLocationPermission);
    EXPECT_FALSE(initial.hasNotificationPermission);
}

TEST_F(PermissionServiceTest, FirstLaunchIsTrueForTheWholeFirstRunOnceItIsRecorded)
{
    const PermissionState first = startRun();
    EXPECT_TRUE(first.firstLaunch);
    // Loading writes nothing: the start records the launch once its first page is in use.
    EXPECT_FALSE(preferences.getBool(kFirstLaunchDone).has_value());
    notifier()->recordLaunch();
    EXPECT_EQ(preferences.getBool(kFirstLaunchDone), true);
    // Any other change publishes a new state; skipping does so here to show that `firstLaunch` is
    // carried over and not read again from the flag just stored.
    testsupport::awaitTask(notifier()->skipNotificationPermission());
    EXPECT_TRUE(state().firstLaunch);

    EXPECT_FALSE(startRun().firstLaunch);
    // Recording in a later run does no harm: the flag stays set.
    notifier()->recordLaunch();
    EXPECT_FALSE(startRun().firstLaunch);
}

TEST_F(PermissionServiceTest, ARunThatRecordsNoLaunchLeavesTheNextOneAFirstLaunch)
{
    EXPECT_TRUE(startRun().firstLaunch);
    EXPECT_TRUE(startRun().firstLaunch);
}

TEST_F(PermissionServiceTest, ALaunchRecordedWhileLoadingIsStoredOnceTheFlagIsRead)
{
    startRun(false);
    ASSERT_TRUE(state().isLoading);
    // The flag has not been read yet. Written at once, it would be found set by the load, and the
    // first run would no longer look like one; the true `firstLaunch` below shows that the write
    // waits.
    notifier()->recordLaunch();
    ASSERT_TRUE(testsupport::waitUntil([this] { return !state().isLoading; }));
    EXPECT_TRUE(state().firstLaunch);
    EXPECT_EQ(preferences.getBool(kFirstLaunchDone), true);
    EXPECT_FALSE(startRun().firstLaunch);
}

TEST_F(PermissionServiceTest, ALaunchThatCannotBeRecordedLeavesTheRunAsItWas)
{
    startRun();
    storeBroken = true;
    // The failure stays inside the call: an exception here would end the test.
    notifier()->recordLaunch();
    EXPECT_FALSE(state().isLoading);
    EXPECT_TRUE(state().firstLaunch);
    // Mended before the next run, whose load needs the store to read its flags.
    storeBroken = false;
    EXPECT_TRUE(startRun().firstLaunch);
}

TEST_F(PermissionServiceTest, LoadReadsTheStoredFlagsAndTheOperatingSystem)
{
    preferences.setBool(kLocationAsked, true);
    preferences.setBool(kNotificationAsked, true);
    os->location = LocationPermission::always;
    const PermissionState loaded = startRun();
    EXPECT_TRUE(loaded.locationPermissionAsked);
    EXPECT_TRUE(loaded.notificationPermissionAsked);
    EXPECT_TRUE(loaded.hasLocationPermission);
    EXPECT_FALSE(loaded.hasNotificationPermission); // no push-messaging client to say otherwise
}

TEST_F(PermissionServiceTest, AKnownNotificationAuthorisationIsTakenAtLoad)
{
    os->notificationAuthorization = true;
    EXPECT_TRUE(startRun().hasNotificationPermission);
}

TEST_F(PermissionServiceTest, AFailedInitialReadStaysLoading)
{
    os->failLocationCheck = true;
    // Starting with a wait would only run into its time limit, as this load does not finish.
    startRun(false);
    // The state must stay loading: a bounded wait.
    EXPECT_TRUE(
        testsupport::holdsFor([this] { return state().isLoading; }, std::chrono::milliseconds(50)));
}

struct LocationCase {
    const char *name;
    LocationPermission answer;
    bool granted;
};

class LocationRequest : public PermissionServiceTest,
                        public testing::WithParamInterface<LocationCase> { };

TEST_P(LocationRequest, StoresTheAskedFlagAndPublishesTheAnswer)
{
    os->locationAfterRequest = GetParam().answer;
    startRun();
    EXPECT_EQ(testsupport::awaitTask(notifier()->requestLocationPermission()), GetParam().granted);
    EXPECT_EQ(os->locationRequests, 1);
    EXPECT_TRUE(state().locationPermissionAsked);
    EXPECT_EQ(state().hasLocationPermission, GetParam().granted);

    // A new run asks the system for the permission instead of remembering the answer, so the fake
    // must now report it as the current one.
    os->location = GetParam().answer;
    const PermissionState nextRun = startRun();
    EXPECT_TRUE(nextRun.locationPermissionAsked);
    EXPECT_EQ(nextRun.hasLocationPermission, GetParam().granted);
}

// Only "always" and "whileInUse" count as granted; being unable to determine the permission counts
// as not granted.
INSTANTIATE_TEST_SUITE_P(Answers, LocationRequest,
    testing::Values(LocationCase { "always", LocationPermission::always, true },
        LocationCase { "whileInUse", LocationPermission::whileInUse, true },
        LocationCase { "denied", LocationPermission::denied, false },
        LocationCase { "deniedForever", LocationPermission::deniedForever, false },
        LocationCase { "unableToDetermine", LocationPermission::unableToDetermine, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PermissionServiceTest, TheAskedFlagIsPublishedBeforeTheSystemAnswers)
{
    startRun();
    os->holdLocationRequest = true;
    std::optional<bool> granted;
    // The coroutine reaches its captures through this lambda, so the lambda has to stay alive
    // until the coroutine ends. A temporary called on the spot would be gone at the first
    // suspension.
    auto request
        = [&]() -> QCoro::Task<> { granted = co_await notifier()->requestLocationPermission(); };
    request();
    EXPECT_TRUE(testsupport::waitUntil([&] { return state().locationPermissionAsked; }));
    // Already stored while the system's question is still open, so an application closed at that
    // point has still asked.
    EXPECT_EQ(preferences.getBool(kLocationAsked), true);
    EXPECT_FALSE(granted.has_value());
    os->holdLocationRequest = false;
    EXPECT_TRUE(testsupport::waitUntil([&] { return granted.has_value(); }));
}

TEST_F(PermissionServiceTest, AFailingLocationRequestFailsButKeepsTheFlag)
{
    os->failLocationRequest = true;
    startRun();
    EXPECT_THROW(
        testsupport::awaitTask(notifier()->requestLocationPermission()), std::runtime_error);
    // The flag is stored and published before the system is asked, so a failure there cannot take
    // it back.
    EXPECT_TRUE(state().locationPermissionAsked);
    EXPECT_EQ(preferences.getBool(kLocationAsked), true);
}

struct PromptCase {
    const char *name;
    FakeOsPermissions::SetUp setUp;
    bool granted;
};

class NotificationRequest : public PermissionServiceTest,
                            public testing::WithParamInterface<PromptCase> { };

TEST_P(NotificationRequest, CountsAsAnsweredWhateverTheOutcome)
{
    os->notificationSetUp = GetParam().setUp;
    // A clock the test moves lets the time limit on a slow set-up expire without real waiting.
    const auto manual = std::make_shared<ManualClock>();
    clock = manual;
    startRun();
    std::optional<bool> granted;
    auto request = [&]() -> QCoro::Task<> {
        granted = co_await notifier()->requestNotificationPermission();
    };
    request();
    // The clock may move only once the request has reached the system; moved earlier, the time
    // would pass before the wait for it had begun.
    ASSERT_TRUE(testsupport::waitUntil([this] { return os->notificationRequests == 1; }));
    // Only the set-up that hangs needs this to come to an end; the other two cases finish by
    // themselves.
    manual->advance(8001);
    EXPECT_TRUE(testsupport::waitUntil([&] { return granted.has_value(); }));
    // An optional is compared with a bool, so "no answer yet" would not pass for false.
    EXPECT_EQ(granted, GetParam().granted);
    EXPECT_EQ(os->notificationRequests, 1);
    EXPECT_TRUE(state().notificationPermissionAsked);
    EXPECT_EQ(state().hasNotificationPermission, GetParam().granted);
    EXPECT_TRUE(startRun().notificationPermissionAsked);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, NotificationRequest,
    testing::Values(PromptCase { "granted", FakeOsPermissions::SetUp::succeeds, true },
        PromptCase { "noMessagingClient", FakeOsPermissions::SetUp::fails, false },
        PromptCase { "setUpTooSlow", FakeOsPermissions::SetUp::hangs, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PermissionServiceTest, SkippingChangesOnlyTheNotificationFlag)
{
    // Authorised beforehand, so a skip that wrongly cleared the permission would show.
    os->notificationAuthorization = true;
    const PermissionState before = startRun();
    testsupport::awaitTask(notifier()->skipNotificationPermission());
    const PermissionState after = state();
    EXPECT_TRUE(after.notificationPermissionAsked);
    EXPECT_EQ(after.hasNotificationPermission, before.hasNotificationPermission);
    EXPECT_EQ(after.locationPermissionAsked, before.locationPermissionAsked);
    EXPECT_EQ(after.hasLocationPermission, before.hasLocationPermission);
    EXPECT_EQ(after.firstLaunch, before.firstLaunch);
    EXPECT_EQ(os->notificationRequests, 0);
    EXPECT_EQ(preferences.getBool(kNotificationAsked), true);
}

TEST_F(PermissionServiceTest, AnswersThatCannotBeStoredFailAndChangeNothing)
{
    startRun();
    // Broken only after the load, so that the failures come from storing the answers.
    storeBroken = true;
    EXPECT_THROW(
        testsupport::awaitTask(notifier()->skipNotificationPermission()), std::runtime_error);
    EXPECT_THROW(
        testsupport::awaitTask(notifier()->requestNotificationPermission()), std::runtime_error);
    EXPECT_THROW(
        testsupport::awaitTask(notifier()->requestLocationPermission()), std::runtime_error);
    EXPECT_FALSE(state().notificationPermissionAsked);
    EXPECT_FALSE(state().locationPermissionAsked);
    // The asked flag is stored first, and when that fails the user is not bothered with a
    // question: neither counter moves.
    EXPECT_EQ(os->locationRequests, 0);
    EXPECT_EQ(os->notificationRequests, 0);
}

TEST_F(PermissionServiceTest, LocationServiceQuestionsGoToTheSystem)
{
    os->serviceEnabled = false;
    os->settingsOpen = false;
    startRun();
    EXPECT_FALSE(testsupport::awaitTask(notifier()->isLocationServiceEnabled()));
    EXPECT_FALSE(testsupport::awaitTask(notifier()->openLocationServiceSettings()));
    // The attempt is counted although the fake reports that the settings did not open.
    EXPECT_EQ(os->settingsOpened, 1);
}

TEST_F(PermissionServiceTest, OnThisDesktopLocationWaitsForTheUsersYesAndNotificationsAreNot)
{
    // The desktop facility gets the same source as the notifier, so its answer lands in the
    // preferences file and the next run can find it.
    facility = makeDesktopOsPermissions(source, [] { return std::optional(u"7"_s); });
    const PermissionState loaded = startRun();
    EXPECT_FALSE(loaded.hasLocationPermission);
    EXPECT_FALSE(loaded.hasNotificationPermission);
    testsupport::awaitTask(notifier()->requestLocationPermission());
    // The answer outlives the run.
    EXPECT_TRUE(startRun().hasLocationPermission);
    EXPECT_TRUE(testsupport::awaitTask(notifier()->isLocationServiceEnabled()));
    // Refused without a grant, yet still counted as asked, so the question is not open any more.
    EXPECT_FALSE(testsupport::awaitTask(notifier()->requestNotificationPermission()));
    EXPECT_TRUE(state().notificationPermissionAsked);
    // Withdrawn, it stays withdrawn in the next run.
    testsupport::awaitTask(notifier()->withdrawLocationPermission());
    EXPECT_FALSE(state().hasLocationPermission);
    EXPECT_FALSE(startRun().hasLocationPermission);
}

TEST(PhotoLibraryAccess, IsAlwaysGrantedOnTheDesktop)
{
    EXPECT_TRUE(testsupport::awaitTask(ensurePhotoLibraryAccess()));
}

} // namespace
