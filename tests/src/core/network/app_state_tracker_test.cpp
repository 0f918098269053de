#include "core/network/app_state_tracker.h"

#include "support/wait.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class ForegroundPeriodic : public testing::Test {
protected:
    std::shared_ptr<AppStateTracker> tracker = std::make_shared<AppStateTracker>();
};

TEST_F(ForegroundPeriodic, TicksRunTheCallbackOnlyInTheForeground)
{
    int runs = 0;
    const auto timer = foregroundPeriodic(tracker, 5ms, [&] { ++runs; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return runs >= 2; }));

    tracker->markBackground();
    const int runsWhenHidden = runs;
    // No tick may run: a bounded wait of five periods.
    EXPECT_TRUE(testsupport::holdsFor([&] { return runs == runsWhenHidden; }, 25ms));

    tracker->markForeground();
    EXPECT_TRUE(testsupport::waitUntil([&] { return runs > runsWhenHidden; }));
}

TEST_F(ForegroundPeriodic, DestroyingTheTimerCancelsIt)
{
    int runs = 0;
    foregroundPeriodic(tracker, 5ms, [&] { ++runs; }).reset();
    // No tick may run: a bounded wait of five periods.
    EXPECT_TRUE(testsupport::holdsFor([&] { return runs == 0; }, 25ms));
}

} // namespace
