/*
 * Checks that the application starts exactly once whatever its error reporter does: disabled,
 * ready, slow or failing. Small coroutines stand in for the reporter, with delays chosen on either
 * side of a 40 ms time-out. startReporterThenApp runs them, and the test counts the starts and
 * compares the logged lines. A reporter that outlasts the time-out is waited for as well, because
 * its late call must not start the application again.
 */
#include "app/reporter_start.h"
#include "app/root_hand_over.h"

#include "support/case_call.h"
#include "support/wait.h"

#include <QStringList>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kTimeoutLine = u"⚠️ Sentry init timeout - starting app without waiting"_s;
const QString kFailurePrefix = u"⚠️ Sentry init failed - starting app: "_s;

// How many of the reporters below are still waiting to end.
int reportersStillWaiting = 0;

ReporterStarter readyAfter(std::chrono::milliseconds delay)
{
    // `startApp` is taken by value, so it lives in the coroutine's frame and can still be called
    // after the wait. The captured delay is last read before the wait.
    return [delay](std::function<void()> startApp) -> QCoro::Task<> {
        ++reportersStillWaiting;
        co_await QCoro::sleepFor(delay);
        --reportersStillWaiting;
        startApp();
    };
}

ReporterStarter throwsAfter(std::chrono::milliseconds delay)
{
    return [delay](std::function<void()>) -> QCoro::Task<> {
        ++reportersStillWaiting;
        co_await QCoro::sleepFor(delay);
        // Lowered before the throw, or the test's wait for the count to reach zero would never
        // end.
        --reportersStillWaiting;
        throw std::runtime_error("bad dsn");
    };
}

ReporterStarter throwsAtOnce()
{
    // With no co_await or co_return in it, this is an ordinary function: the exception leaves the
    // call itself, whereas that of throwsAfter is kept in the task until it is awaited.
    return [](std::function<void()>) -> QCoro::Task<> { throw std::runtime_error("no network"); };
}

struct ReporterCase {
    const char *name;
    bool enabled;
    testsupport::CaseCall<ReporterStarter()> starter;
    QStringList expectedLines;
};

class RootStartsOnce : public testing::TestWithParam<ReporterCase> { };

TEST_P(RootStartsOnce, WhateverTheReporterDoes)
{
    int handedOver = 0;
    RootHandOver handOver([&handedOver] { ++handedOver; });
    QStringList lines;
    const ReporterStart reporter {
        .enabled = GetParam().enabled, .start = GetParam().starter(), .timeout = 40ms
    };

    // For "slow" the time-out passes at 40 ms and the application starts without the reporter,
    // whose own call comes at 80 ms.
    testsupport::awaitTask(startReporterThenApp(
        reporter, [&handOver] { handOver.startApp(); },
        [&lines](const QString &line) { lines.append(line); }));
    EXPECT_EQ(handedOver, 1);
    EXPECT_TRUE(handOver.started());

    // A reporter that ends after its time-out finds the root already there.
    ASSERT_TRUE(testsupport::waitUntil([] { return reportersStillWaiting == 0; }));
    // The wait above also keeps `handOver` and the counter alive until the late reporter is done.
    // The count is then taken a second time and must still be one.
    testsupport::runQueuedWork();
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(lines, GetParam().expectedLines);
}

INSTANTIATE_TEST_SUITE_P(Reporters, RootStartsOnce,
    testing::Values(ReporterCase { "disabled", false, [] { return readyAfter(0ms); }, {} },
        ReporterCase { "readyAtOnce", true, [] { return readyAfter(0ms); }, {} },
        ReporterCase { "readyBeforeTimeout", true, [] { return readyAfter(10ms); }, {} },
        ReporterCase { "slow", true, [] { return readyAfter(80ms); }, { kTimeoutLine } },
        ReporterCase { "throwsAtOnce", true, [] { return throwsAtOnce(); },
            { kFailurePrefix + u"no network"_s } },
        ReporterCase { "throwsLater", true, [] { return throwsAfter(10ms); },
            { kFailurePrefix + u"bad dsn"_s } },
        ReporterCase {
            "throwsAfterTimeout", true, [] { return throwsAfter(80ms); }, { kTimeoutLine } }),
    [](const testing::TestParamInfo<ReporterCase> &info) { return info.param.name; });

TEST(ReporterStart, DisabledReporterIsNeverStarted)
{
    // This starter never calls the function it is given, and a plain counter replaces
    // RootHandOver, so a second start would show as 2 and not be absorbed.
    bool asked = false;
    const ReporterStart reporter { .enabled = false,
        .start = [&asked](std::function<void()>) -> QCoro::Task<> {
            asked = true;
            co_return;
        },
        .timeout = 40ms };
    int handedOver = 0;
    testsupport::awaitTask(startReporterThenApp(
        reporter, [&handedOver] { ++handedOver; }, [](const QString &) {}));
    EXPECT_FALSE(asked);
    EXPECT_EQ(handedOver, 1);
}

} // namespace
