/*
 * Drives the location tracker through the application's client and a running backend, while the
 * test sets the permission, the device position, the clock and the sign-in state. The fixture
 * builds one tracker on first use and shares these objects with it, so a test changes an object
 * and then awaits a tracker call. Results are read in two places: the team list as the backend
 * returns it to the owner, and the header cache that tracker and container share.
 */
#include "live_client.h"

#include "core/network/position_header_cache.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/position_source.h"
#include "core/utils/time/app_clock.h"
#include "data/datasources/team/location_tracking_datasource.h"
#include "presentation/features/location_tracking/providers/location_tracker.h"

#include "src/core/services/fake_os_permissions.h"
#include "support/wait.h"

#include "state/container.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

// Location sharing over the application's own client against the stand-in.
namespace locationsharingendtoend {

using backendtest::Json;

// The device's position as the test sets it, counting the fixes asked for.
class ScriptedPositions final : public PositionSource {
public:
    PositionFix fix { -23.5614, -46.6559, 8 };
    int asked = 0;

    QCoro::Task<std::optional<PositionFix>> lastKnownPosition() override { co_return fix; }
    QCoro::Task<PositionFix> currentPosition(std::chrono::milliseconds) override
    {
        // Counted here and not in lastKnownPosition(), so asked tells how many times a fresh fix
        // was wanted.
        ++asked;
        co_return fix;
    }
};

class LocationSharingEndToEnd : public backendtest::LiveClientTest {
protected:
    LocationSharingEndToEnd()
    {
        container.overrideWithValue(apiClientProvider, apiClient());
        permissions->location = LocationPermission::whileInUse;
    }

    // Builds the tracker on the first call and returns the same one afterwards, so its sharing
    // state carries over between the calls of a test. Permissions, positions and clock are shared
    // objects and signedIn is read through this, so changes made after construction still reach
    // it.
    LocationTracker &tracker()
    {
        const auto datasource = std::make_shared<LocationTrackingDataSource>(apiClient());
        if (!_tracker)
            _tracker = std::make_unique<LocationTracker>(
                LocationTracker::Sources { .permissions = permissions,
                    .positions = positions,
                    .sendPosition
                    = [datasource](
                          DevicePosition position) { return datasource->updateLocation(position); },
                    .stopSharing = [datasource] { return datasource->stopSharing(); },
                    .headers = container.read(positionHeaderCacheProvider),
                    .clock = clock,
                    .signedIn = [this] { return signedIn; } });
        return *_tracker;
    }

    Json team() { return backend.get(u"/locations/team"_s, ownerToken).data(); }

    std::optional<HeaderPosition> headers()
    {
        return container.read(positionHeaderCacheProvider)->position();
    }

    std::shared_ptr<FakeOsPermissions> permissions = std::make_shared<FakeOsPermissions>();
    std::shared_ptr<ScriptedPositions> positions = std::make_shared<ScriptedPositions>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    bool signedIn = true;

private:
    // Declared last so that it is destroyed first, while signedIn, which its callback reads
    // through this, still exists.
    std::unique_ptr<LocationTracker> _tracker;
};

TEST(LocationSharingHeading, OnlyANumberOfZeroOrMoreGoesOut)
{
    struct Case {
        std::optional<double> reported;
        std::optional<double> sent;
    };
    // NaN needs a case of its own: it compares false with every number, so a check such as heading
    // < 0 would let it through. 0.0 is a real heading and must not be dropped as missing.
    for (const Case &c : QList<Case> { { std::nullopt, std::nullopt }, { -1.0, std::nullopt },
             { std::nan(""), std::nullopt }, { 0.0, 0.0 }, { 271.5, 271.5 } }) {
        SCOPED_TRACE(c.reported.value_or(-999));
        EXPECT_EQ(sentHeading(c.reported), c.sent);
    }
}

TEST_F(LocationSharingEndToEnd, WithoutTheUsersYesNothingIsSent)
{
    permissions->location = LocationPermission::denied;
    testsupport::awaitTask(tracker().startSharing());
    EXPECT_FALSE(tracker().sharing());
    // The refusal comes before the device is asked, so no fix is taken and then thrown away.
    EXPECT_EQ(positions->asked, 0);
    EXPECT_TRUE(team().empty());
    EXPECT_FALSE(headers());
}

TEST_F(LocationSharingEndToEnd, APositionGoesOutAtStartThenOnceTheLastIsThirtySecondsOld)
{
    testsupport::awaitTask(tracker().startSharing());
    ASSERT_TRUE(tracker().sharing());
    ASSERT_EQ(team().size(), 1u);
    EXPECT_DOUBLE_EQ(team()[0]["latitude"].get<double>(), -23.5614);
    ASSERT_TRUE(headers());
    EXPECT_EQ(headers()->latitude, -23.5614);

    // A second start changes nothing; a tick before 30 s sends nothing.
    testsupport::awaitTask(tracker().startSharing());
    // The device moves before the early tick, so a send that came too soon would show as -22.9 in
    // the team list.
    positions->fix = { -22.9, -43.2, 5 };
    clock->advance(29'000);
    testsupport::awaitTask(tracker().heartbeat());
    EXPECT_EQ(positions->asked, 1);
    EXPECT_DOUBLE_EQ(team()[0]["latitude"].get<double>(), -23.5614);

    // 29 000 + 1 000 ms makes exactly 30 s since the first send, so the limit itself already
    // counts as due.
    clock->advance(1'000);
    testsupport::awaitTask(tracker().heartbeat());
    EXPECT_EQ(positions->asked, 2);
    EXPECT_DOUBLE_EQ(team()[0]["latitude"].get<double>(), -22.9);
    EXPECT_EQ(headers()->latitude, -22.9);

    // Stopping clears the headers and takes the position off the team's list.
    testsupport::awaitTask(tracker().stopSharing());
    EXPECT_FALSE(tracker().sharing());
    EXPECT_FALSE(headers());
    EXPECT_TRUE(team().empty());
}

TEST_F(LocationSharingEndToEnd, ASendThatFindsTheSessionEndedStopsSharing)
{
    testsupport::awaitTask(tracker().startSharing());
    ASSERT_EQ(team().size(), 1u);
    // Changes what the tracker is told, not the owner's token, which still reads the list below.
    // The 30 s step makes the next heartbeat due, and there the tracker notices.
    signedIn = false;
    clock->advance(30'000);
    testsupport::awaitTask(tracker().heartbeat());
    EXPECT_FALSE(tracker().sharing());
    EXPECT_FALSE(headers());
    EXPECT_TRUE(team().empty());
}

TEST_F(LocationSharingEndToEnd, AWithdrawalStopsAtOnceAndTheTeamForgetsThePosition)
{
    testsupport::awaitTask(tracker().startSharing());
    ASSERT_EQ(team().size(), 1u);
    testsupport::awaitTask(tracker().withdraw());
    EXPECT_FALSE(tracker().sharing());
    EXPECT_FALSE(headers());
    EXPECT_TRUE(team().empty());
    // Twice the sending interval has passed, so a tracker that was still sharing would ask for a
    // second fix.
    clock->advance(60'000);
    testsupport::awaitTask(tracker().heartbeat());
    EXPECT_EQ(positions->asked, 1);
    EXPECT_TRUE(team().empty());
}

// A run that never shared, after one that did and ended without telling the backend.
TEST_F(LocationSharingEndToEnd, AWithdrawalInARunThatIsNotSharingStillClearsTheLastPosition)
{
    // Sends past the tracker, so the backend holds a position while the tracker has no record of
    // sharing. withdraw() must therefore reach the backend even when sharing() is false.
    const auto datasource = std::make_shared<LocationTrackingDataSource>(apiClient());
    testsupport::awaitTask(datasource->updateLocation(DevicePosition { .latitude = -22.9,
        .longitude = -43.2,
        .accuracy = 5,
        .speed = 0,
        .heading = std::nullopt }));
    ASSERT_EQ(team().size(), 1u);
    ASSERT_FALSE(tracker().sharing());
    testsupport::awaitTask(tracker().withdraw());
    EXPECT_TRUE(team().empty());
}

} // namespace locationsharingendtoend
