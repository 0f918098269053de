/*
 * Runs small coroutines through runForOwner and checks when a failure reaches the callback and
 * when it is only logged. One table-driven test counts the callback's calls and the lines captured
 * from a log category, and can destroy the owner while the work is still waiting. A second test
 * lets the callback itself throw and looks for that error in another category.
 */
#include "core/tasks/run_for_owner.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/tasks/next_turn.h"
#include "src/core/utils/captured_log.h"
#include "support/wait.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

enum class Failing { Never, AtOnce, AfterTheAwait };

struct OwnedRunCase {
    const char *name;
    Failing failing;
    bool ownerGoneMidAwait;
    int reports; // calls of the failure callback
    int loggedLines; // lines of the helper's log category
};

class RunForOwner : public testing::TestWithParam<OwnedRunCase> { };

TEST_P(RunForOwner, ReportsAndLogsOnlyAsAgreed)
{
    const OwnedRunCase &c = GetParam();
    // Has to exist before the run starts, because work that fails at once can log inside the
    // runForOwner call itself.
    CapturedLog log("torvanel.tasks");
    auto owner = std::make_unique<QObject>();
    bool started = false;
    bool settled = false;
    QString capturedAfterAwait;
    int reports = 0;
    QString reported;

    // The work is a temporary lambda that owns word, so reading word after the await shows that
    // the closure was kept alive past this statement.
    runForOwner(
        owner.get(),
        [&, word = u"kept"_s]() -> QCoro::Task<> {
            started = true;
            if (c.failing == Failing::AtOnce) {
                // Set just before each throw as well, or the wait below would time out in the
                // failing cases.
                settled = true;
                throw std::runtime_error("refused at once");
            }
            co_await nextTurn();
            capturedAfterAwait = word; // the work's captures outlive its awaits
            settled = true;
            if (c.failing == Failing::AfterTheAwait)
                throw NotFoundException(u"Order 7 is gone"_s);
        },
        [&](std::exception_ptr failure) {
            ++reports;
            reported = describeFailure(failure);
        });
    EXPECT_TRUE(started) << "the work starts at once";
    // The event loop has not run since the await, so the owner dies before the work resumes.
    if (c.ownerGoneMidAwait)
        owner.reset();
    ASSERT_TRUE(testsupport::waitUntil([&] { return settled; }));

    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(log.lines().size(), c.loggedLines) << log.lines().join(u'\n').toStdString();
    if (c.failing != Failing::AfterTheAwait)
        return;
    const QString description = u"NotFoundException (status 404): Order 7 is gone"_s;
    EXPECT_EQ(capturedAfterAwait, u"kept"_s);
    EXPECT_TRUE(log.lines().value(0).contains(description)) << log.lines().value(0).toStdString();
    if (c.reports > 0) {
        EXPECT_EQ(reported, description);
    }
}

// A failure is logged once whether or not the owner lives, but reported only to a living one:
// failsAfterTheOwnerIsGone expects 0 reports and 1 line.
INSTANTIATE_TEST_SUITE_P(Outcomes, RunForOwner,
    testing::Values(OwnedRunCase { "finishes", Failing::Never, false, 0, 0 },
        OwnedRunCase { "finishesAfterTheOwnerIsGone", Failing::Never, true, 0, 0 },
        OwnedRunCase { "failsWhileTheOwnerLives", Failing::AfterTheAwait, false, 1, 1 },
        OwnedRunCase { "failsAfterTheOwnerIsGone", Failing::AfterTheAwait, true, 0, 1 },
        OwnedRunCase { "failsBeforeItsFirstAwait", Failing::AtOnce, false, 1, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RunForOwnerCallback, AFailingCallbackIsLoggedAndGoesNoFurther)
{
    CapturedLog log("torvanel.failures.ignored");
    QObject owner;
    runForOwner(
        &owner,
        []() -> QCoro::Task<> {
            throw std::runtime_error("first");
            // This is never reached, but it makes the lambda a coroutine, so the throw ends up in
            // its task instead of leaving the call directly.
            co_return;
        },
        [](std::exception_ptr) { throw std::runtime_error("second"); });
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().front().contains(u"std::runtime_error: second"_s))
        << log.lines().front().toStdString();
}

} // namespace
