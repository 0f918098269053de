/*
 * Checks the event-loop waits against real timers, queued calls and animations of a few
 * milliseconds. Small coroutines that finish or throw after a delay stand in for the tasks. Where
 * a wait should give up, its limit is kept far shorter than what it waits for, so the outcome
 * doesn't hang on exact timing.
 */
#include "support/wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QVariantAnimation>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

QCoro::Task<int> answerAfter(std::chrono::milliseconds delay, int value)
{
    QTimer timer;
    timer.start(delay);
    // Suspends until the timer fires, so the result can only come while the caller runs the event
    // loop.
    co_await timer;
    co_return value;
}

QCoro::Task<void> failAfter(std::chrono::milliseconds delay)
{
    // The delay comes first, so the exception is thrown after a resume and not in the initial
    // call.
    co_await answerAfter(delay, 0);
    throw std::invalid_argument("broken");
}

TEST(AwaitTask, GivesTheResult)
{
    EXPECT_EQ(awaitTask(answerAfter(10ms, 42)), 42);
}

TEST(AwaitTask, RethrowsTheFailure)
{
    EXPECT_THROW(awaitTask(failAfter(10ms)), std::invalid_argument);
}

TEST(AwaitTask, GivesUpAfterTheTimeOut)
{
    // The 50 ms limit passes long before the 2 s timer, so no value is there to return.
    EXPECT_THROW(awaitTask(answerAfter(2s, 1), 50ms), testsupport::TaskTimedOut);
}

TEST(WaitUntil, ReportsWhetherTheConditionHeld)
{
    bool fired = false;
    QTimer::singleShot(20ms, [&] { fired = true; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return fired; }));
    EXPECT_FALSE(testsupport::waitUntil([] { return false; }, 20ms));
}

TEST(RunQueuedWork, RunsWhatWasQueuedBefore)
{
    QStringList order;
    QTimer::singleShot(0, [&] { order << u"first"_s; });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { order << u"second"_s; }, Qt::QueuedConnection);
    // Queues a zero timer of its own behind both entries and returns once that has run.
    testsupport::runQueuedWork();
    EXPECT_EQ(order, (QStringList { u"first"_s, u"second"_s }));
}

TEST(HoldsFor, StopsAtTheFirstChange)
{
    bool changed = false;
    QTimer::singleShot(10ms, [&] { changed = true; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(testsupport::holdsFor([&] { return !changed; }, 5s));
    // The change comes after about 10 ms; staying under 4 s tells an early stop from a wait of the
    // full 5 s.
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_TRUE(testsupport::holdsFor([] { return true; }, 20ms));
}

TEST(WaitForTick, WaitsForTheNextTimeOutOfARunningTimerOnly)
{
    QTimer idle;
    // A stopped timer is answered before any waiting, so even a limit of zero gives true.
    EXPECT_TRUE(testsupport::waitForTick(idle, 0ms));

    QTimer ticker;
    int ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10ms);
    EXPECT_TRUE(testsupport::waitForTick(ticker));
    EXPECT_EQ(ticks, 1);
    ticker.stop();
    // Running, but an hour from its next timeout, so the 20 ms limit decides.
    ticker.start(1h);
    EXPECT_FALSE(testsupport::waitForTick(ticker, 20ms));
}

TEST(AnimationsEnded, WaitsForTheAnimationsThatEndButNotForLoops)
{
    QObject root;
    auto *slide = new QVariantAnimation(&root);
    slide->setStartValue(0.0);
    slide->setEndValue(1.0);
    slide->setDuration(30);
    auto *loop = new QVariantAnimation(&root);
    loop->setStartValue(0.0);
    loop->setEndValue(1.0);
    loop->setDuration(30);
    loop->setLoopCount(-1);
    loop->start();
    // The loop is running here, yet its loop count of -1 leaves it out.
    EXPECT_TRUE(testsupport::animationsEnded(root));
    slide->start();
    EXPECT_FALSE(testsupport::animationsEnded(root));
    EXPECT_TRUE(testsupport::waitUntil([&root] { return testsupport::animationsEnded(root); }));
}

} // namespace
