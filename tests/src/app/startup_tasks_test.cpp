/*
 * Runs the parallel startup over small made-up operations and checks the lines it logs. The
 * fixture supplies operations that end at once, and a test swaps in one that is slow or throws
 * before run drives them all to the end. The log lines gathered on the way are the result, so the
 * tests compare their text, order and number. The last test instead runs the application's own
 * appInfo operation and reads what it left in the container.
 */
#include "app/startup_tasks.h"

#include "core/utils/app_info.h"

#include "../core/providers/scratch_container.h"

#include "support/wait.h"

#include <QCoreApplication>
#include <QStringList>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

std::function<QCoro::Task<>()> finishesAfter(std::chrono::milliseconds delay)
{
    // The capture is read before the coroutine suspends, so nothing in the closure is needed by an
    // operation still asleep after its time-out.
    return [delay]() -> QCoro::Task<> { co_await QCoro::sleepFor(delay); };
}

// Ends after `delay` and then sets `ended`.
QCoro::Task<> endAfter(std::chrono::milliseconds delay, std::shared_ptr<bool> ended)
{
    // Both parameters are copied into the coroutine frame. The write to the flag therefore stays
    // valid after the function that began the operation is gone, which a lambda's captures would
    // not ensure.
    co_await QCoro::sleepFor(delay);
    *ended = true;
}

std::function<QCoro::Task<>()> fails(const char *text)
{
    return [text]() -> QCoro::Task<> {
        // Suspending first makes the failure arrive on a later turn of the event loop, not while
        // the tasks are being started.
        co_await QCoro::sleepFor(1ms);
        throw std::runtime_error(text);
    };
}

std::function<QCoro::Task<>()> finishesAtOnce()
{
    return []() -> QCoro::Task<> { co_return; };
}

class ParallelStartup : public testing::Test {
protected:
    StartupOperations quickOperations()
    {
        // The badge entry logs through the fixture itself, so these operations must not be used
        // after the test object is gone.
        return { .appInfo = finishesAtOnce(),
            .preloadTheme = finishesAtOnce(),
            .facilityScope = finishesAtOnce(),
            .projectFacilityPreference = finishesAtOnce(),
            .pushMessaging = finishesAtOnce(),
            .badge = [this] { return startupBadgeService(log()); } };
    }

    // Time-outs short enough for a test, in the same proportions.
    static constexpr StartupTimeouts kTimeouts { .preloadTheme = 50ms,
        .facilityScope = 50ms,
        .projectFacilityPreference = 50ms,
        .pushMessaging = 80ms };

    StartupLog log()
    {
        return [this](const QString &line) { lines.append(line); };
    }

    void run(const StartupOperations &operations)
    {
        // Returns when the startup as a whole has ended; an operation that ran past its time-out
        // may still be going.
        testsupport::awaitTask(runParallelStartup(startupTasks(operations, kTimeouts), log()));
    }

    qsizetype indexOf(const QString &line) const { return lines.indexOf(line); }

    QStringList lines;
};

TEST_F(ParallelStartup, LogsEveryTasksSuccessOnce)
{
    run(quickOperations());
    EXPECT_EQ(lines.first(), u"🔍 [Startup] Parallel init (firebase=true)..."_s);
    for (const QString &line : { u"✅ [Startup] AppInfo OK"_s, u"✅ [Startup] PreloadTheme OK"_s,
             u"✅ [Startup] FacilityScopeCache OK"_s,
             u"✅ [Startup] ProjectFacilityPreferenceCache OK"_s, u"✅ [Startup] Firebase OK"_s,
             u"🔍 [Startup] Starting BadgeService..."_s, u"✅ [Startup] BadgeService OK"_s })
        EXPECT_EQ(lines.count(line), 1) << line.toStdString();
    // One opening line, five for the plain operations and two for the badge make 8, so no other
    // line can have slipped in.
    EXPECT_EQ(lines.size(), 8);
}

struct TimeoutCase {
    const char *name;
    // Points to the member to replace, so one test body serves all the timed operations.
    std::function<QCoro::Task<>()> StartupOperations::*operation;
    const char16_t *timeoutLine;
    const char16_t *successLine;
};

class StartupTimeout : public ParallelStartup, public testing::WithParamInterface<TimeoutCase> { };

TEST_P(StartupTimeout, LogsTheTimeoutThenTheSuccessAndGoesOn)
{
    StartupOperations operations = quickOperations();
    // 2 s is far beyond the longest limit of 80 ms, so the time-out comes first in each case.
    operations.*(GetParam().operation) = finishesAfter(2s);
    const QString timeoutLine = QString::fromUtf16(GetParam().timeoutLine);
    const QString successLine = QString::fromUtf16(GetParam().successLine);

    run(operations);

    // Must hold before the next check: with the line absent, indexOf gives -1 and the success line
    // would be expected at index 0.
    ASSERT_NE(indexOf(timeoutLine), -1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(indexOf(successLine), indexOf(timeoutLine) + 1);
    EXPECT_EQ(lines.count(successLine), 1);
    // The 8 lines of an undisturbed run and the time-out line.
    EXPECT_EQ(lines.size(), 9);
}

// The last argument turns name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(TimedTasks, StartupTimeout,
    testing::Values(
        TimeoutCase { "theme", &StartupOperations::preloadTheme,
            u"⚠️ PreloadTheme timeout - continuing startup", u"✅ [Startup] PreloadTheme OK" },
        TimeoutCase { "facilityScope", &StartupOperations::facilityScope,
            u"⚠️ FacilityScopeCache timeout - continuing startup",
            u"✅ [Startup] FacilityScopeCache OK" },
        TimeoutCase { "projectFacility", &StartupOperations::projectFacilityPreference,
            u"⚠️ ProjectFacilityPreferenceCache timeout - continuing startup",
            u"✅ [Startup] ProjectFacilityPreferenceCache OK" },
        TimeoutCase { "pushMessaging", &StartupOperations::pushMessaging,
            u"⚠️ Firebase initialization timeout - continuing startup",
            u"✅ [Startup] Firebase OK" }),
    [](const testing::TestParamInfo<TimeoutCase> &info) { return info.param.name; });

TEST_F(ParallelStartup, TasksWithoutTimeoutAreWaitedFor)
{
    StartupOperations operations = quickOperations();
    // Longer than every limit in kTimeouts, so a limit wrongly applied here would end the wait
    // early. The others finish at once, which leaves this success line last.
    operations.appInfo = finishesAfter(150ms);
    run(operations);
    EXPECT_EQ(lines.last(), u"✅ [Startup] AppInfo OK"_s);
}

TEST_F(ParallelStartup, AFailureIsLoggedWithItsTextAndTheOthersGoOn)
{
    StartupOperations operations = quickOperations();
    operations.facilityScope = fails("disk gone");
    operations.pushMessaging = fails("no client");
    run(operations);
    EXPECT_TRUE(lines.contains(u"⚠️ FacilityScopeCache error: disk gone"_s));
    EXPECT_TRUE(lines.contains(u"❌ Firebase error: no client"_s));
    // A failure replaces the success line, whereas a time-out is followed by it.
    EXPECT_FALSE(lines.contains(u"✅ [Startup] FacilityScopeCache OK"_s));
    EXPECT_TRUE(lines.contains(u"✅ [Startup] ProjectFacilityPreferenceCache OK"_s));
}

TEST_F(ParallelStartup, AnOperationEndingAfterItsTimeoutLogsNothingMore)
{
    StartupOperations operations = quickOperations();
    const auto ended = std::make_shared<bool>(false);
    // With a limit of 50 ms, the run is over at about that time and the operation ends some 70 ms
    // later.
    operations.preloadTheme = [ended] { return endAfter(120ms, ended); };
    run(operations);
    const QStringList atEnd = lines;
    ASSERT_TRUE(testsupport::waitUntil([&ended] { return *ended; }));
    // Gives anything that reacts to the late ending a chance to log before the lines are compared.
    testsupport::runQueuedWork();
    EXPECT_EQ(lines, atEnd);
}

TEST(ApplicationStartup, ReadsTheVersionAndBuildNumber)
{
    // The version belongs to the whole process, so it is put back for the tests that follow.
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(u"3.1.4+27"_s);
    providertest::ScratchContainer world;
    const StartupOperations operations
        = applicationStartupOperations(world.container, [](const QString &) {});
    testsupport::awaitTask(operations.appInfo());
    QCoreApplication::setApplicationVersion(before);
    const auto info = world.container.read(appInfoProvider);
    EXPECT_EQ(info->version, u"3.1.4"_s);
    EXPECT_EQ(info->buildNumber, u"27"_s);
}

} // namespace
