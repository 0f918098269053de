/*
 * Checks that a position is handed over only when the permission already allows it, and that each
 * failure or overlong wait gives an empty result. The scripted permissions and positioning are
 * passed to consentedPosition together with a manual clock, which lets limits of several seconds
 * pass at once. Counters in the fakes show whether the device was asked at all.
 */
#include "presentation/common/maps/consented_position.h"

#include "core/utils/time/app_clock.h"

#include "src/core/services/fake_os_permissions.h"
#include "support/wait.h"

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The device's positioning: a fix at once, a failure, or no answer for an hour; it keeps the
// limit it was given.
class ScriptedPositions final : public PositionSource {
public:
    enum class Answer { fix, fails, hangs } answer = Answer::fix;
    int asked = 0;
    std::chrono::milliseconds limit {};
    std::optional<PositionAccuracy> accuracy;

    QCoro::Task<std::optional<PositionFix>> lastKnownPosition() override { co_return {}; }
    // The call is counted and its limit kept before the answer is chosen, so failing and hanging
    // calls are recorded too.
    QCoro::Task<PositionFix> currentPosition(std::chrono::milliseconds given) override
    {
        ++asked;
        limit = given;
        if (answer == Answer::hangs)
            co_await QCoro::sleepFor(1h);
        if (answer == Answer::fails)
            throw std::runtime_error("location service off");
        co_return PositionFix { -23.55, -46.63, 9 };
    }
    QCoro::Task<PositionFix> currentPositionAt(
        std::chrono::milliseconds given, PositionAccuracy asked) override
    {
        // Here asked is the parameter, which hides the counter of the same name. The counter still
        // goes up, through the call to currentPosition.
        accuracy = asked;
        co_return co_await currentPosition(given);
    }
};

// A permission query that never answers.
class SilentPermissions final : public OsPermissions {
public:
    QCoro::Task<LocationPermission> checkLocationPermission() override
    {
        // The answer behind this wait would be a permission that allows the look-up, so a test
        // that sees no position asked for knows that the limit stopped it, not a refusal.
        co_await QCoro::sleepFor(1h);
        co_return LocationPermission::whileInUse;
    }
    QCoro::Task<LocationPermission> requestLocationPermission() override
    {
        co_return LocationPermission::whileInUse;
    }
    QCoro::Task<> withdrawLocationPermission() override { co_return; }
    QCoro::Task<bool> isLocationServiceEnabled() override { co_return true; }
    QCoro::Task<bool> openLocationServiceSettings() override { co_return false; }
    QCoro::Task<bool> readNotificationAuthorization() override { co_return false; }
    QCoro::Task<> requestNotificationPermission() override { co_return; }
};

class ConsentedPosition : public testing::Test {
protected:
    // Starts the look-up, moves the clock on by `waited` ms, and gives what it found.
    std::optional<PositionFix> lookUp(std::shared_ptr<OsPermissions> facility, qint64 waited = 0)
    {
        bool ended = false;
        std::optional<PositionFix> found;
        // The lambda has a name because its captures live in the closure, not in the coroutine's
        // frame. A temporary one would be gone when the coroutine resumes.
        auto running = [&]() -> QCoro::Task<> {
            found = co_await consentedPosition(facility, positions, clock);
            ended = true;
        };
        // A QCoro task runs at once up to its first real wait, so the limits are already counting
        // when the clock moves on the next line. Advancing first would leave them nothing to run
        // out on.
        running();
        clock->advance(waited);
        EXPECT_TRUE(testsupport::waitUntil([&] { return ended; }));
        return found;
    }

    std::shared_ptr<FakeOsPermissions> permissions = std::make_shared<FakeOsPermissions>();
    std::shared_ptr<ScriptedPositions> positions = std::make_shared<ScriptedPositions>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

TEST_F(ConsentedPosition, IsTakenOnlyWithTheUsersAgreementAndNeverPrompts)
{
    struct Case {
        LocationPermission permission;
        bool taken;
    };
    for (const Case &c : { Case { LocationPermission::denied, false },
             Case { LocationPermission::deniedForever, false },
             Case { LocationPermission::unableToDetermine, false },
             Case { LocationPermission::whileInUse, true },
             Case { LocationPermission::always, true } }) {
        SCOPED_TRACE(locationPermissionName(c.permission).toStdString());
        permissions->location = c.permission;
        // Reset for each case so that the count is that case's own. The permission requests are
        // not reset, as they must stay at 0 throughout.
        positions->asked = 0;
        const std::optional<PositionFix> found = lookUp(permissions);
        EXPECT_EQ(found.has_value(), c.taken);
        EXPECT_EQ(positions->asked, c.taken ? 1 : 0);
        EXPECT_EQ(permissions->locationRequests, 0);
    }
    // The position kept with a check-in is asked at the device's best accuracy within 10 s.
    EXPECT_EQ(positions->limit, 10s);
    EXPECT_EQ(positions->accuracy, PositionAccuracy::High);
}

TEST_F(ConsentedPosition, AFailureOrAWaitPastItsLimitGivesNone)
{
    permissions->location = LocationPermission::whileInUse;
    permissions->failLocationCheck = true;
    EXPECT_FALSE(lookUp(permissions));
    // Undone before the next step; otherwise the permission check would fail again and the
    // positioning failure would go untested.
    permissions->failLocationCheck = false;
    positions->answer = ScriptedPositions::Answer::fails;
    EXPECT_FALSE(lookUp(permissions));
    // No fix within 12 s, whatever the positioning does with its own 10 s limit.
    positions->answer = ScriptedPositions::Answer::hangs;
    // One millisecond past the 12 s limit.
    EXPECT_FALSE(lookUp(permissions, 12'001));
    // A permission query that does not answer within 3 s asks for no position.
    positions->asked = 0;
    positions->answer = ScriptedPositions::Answer::fix;
    // One millisecond past the 3 s limit, with positioning set to answer at once if it were asked.
    EXPECT_FALSE(lookUp(std::make_shared<SilentPermissions>(), 3'001));
    EXPECT_EQ(positions->asked, 0);
}

} // namespace
