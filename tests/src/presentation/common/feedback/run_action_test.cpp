/*
 * Runs asynchronous writes through runAction and awaitAction and checks what the page is told and
 * what the window shows. The page sits inside a shown window; request() suspends once, so a test
 * can delete the page while the write is still pending. runAction answers through callbacks, while
 * awaitAction answers through the result of its own task. Failure texts are read back from the
 * snack bars found under the window, which outlives the page.
 */
#include "presentation/common/feedback/run_action.h"

#include "core/errors/app_exception.h"
#include "l10n/localization_scope.h"

#include "ui/snack_bar.h"

#include "support/wait.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <qcoro/qcorotimer.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace runactiontest {

class RunAction : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        window.show();
    }

    [[nodiscard]] QStringList shownMessages() const
    {
        QStringList messages;
        // The search covers nested children too and yields one entry per bar, so a match with a
        // one-item list also rules out a second bar.
        for (const ui::SnackBar *bar : window.findChildren<ui::SnackBar *>())
            messages << bar->message();
        return messages;
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    // The page that runs the write, inside the window that shows its snack bars.
    QWidget *page = new QWidget(&window);
};

// Awaits the event loop once, as a request would, before it ends as told.
QCoro::Task<void> request(bool fails)
{
    // The timer lives in the coroutine's frame and so survives the suspension; a zero interval
    // fires on a later pass of the event loop, after the caller has got control back.
    QTimer tick;
    tick.setSingleShot(true);
    tick.start(0);
    co_await tick;
    if (fails)
        throw AppException(u"The quote is locked"_s, 409);
}

TEST_F(RunAction, SuccessRunsDoneAndShowsNothing)
{
    int done = 0;
    int failed = 0;
    runAction(page, [] { return request(false); },
        { .done = [&] { ++done; }, .failed = [&](std::exception_ptr) { ++failed; } });
    ASSERT_TRUE(testsupport::waitUntil([&] { return done == 1; }));
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(shownMessages().isEmpty());
}

TEST_F(RunAction, FailureIsShownOnceThenHandedToThePage)
{
    int done = 0;
    std::exception_ptr seen;
    runAction(page, [] { return request(true); },
        { .done = [&] { ++done; }, .failed = [&](std::exception_ptr failure) { seen = failure; } });
    ASSERT_TRUE(testsupport::waitUntil([&] { return seen != nullptr; }));
    EXPECT_EQ(done, 0);
    // Read without a further wait: once failed has run, the message must already be there.
    EXPECT_EQ(shownMessages(), QStringList { u"The quote is locked"_s });
}

class RunActionForAGonePage : public RunAction, public testing::WithParamInterface<bool> { };

// Whether the write went through or failed, a page closed meanwhile hears nothing of it.
TEST_P(RunActionForAGonePage, RunsNoReply)
{
    const bool fails = GetParam();
    auto ended = std::make_shared<bool>(false);
    int replies = 0;
    runAction(page,
        [fails, ended]() -> QCoro::Task<void> {
            // The write is suspended here when the test deletes the page, so both outcomes come
            // after the page is gone.
            co_await request(false);
            *ended = true;
            if (fails)
                throw AppException(u"The quote is locked"_s, 409);
        },
        { .done = [&] { ++replies; }, .failed = [&](std::exception_ptr) { ++replies; } });
    delete page;
    ASSERT_TRUE(testsupport::waitUntil([&] { return *ended; }));
    EXPECT_EQ(replies, 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RunActionForAGonePage, testing::Values(false, true),
    [](const auto &info) { return info.param ? "failed" : "done"; });

TEST_F(RunAction, AResultReachesThePage)
{
    std::optional<QString> created;
    runAction<QString>(
        page,
        []() -> QCoro::Task<QString> {
            co_await request(false);
            co_return u"quote-7"_s;
        },
        [&](QString id) { created = id; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return created.has_value(); }));
    EXPECT_EQ(*created, u"quote-7"_s);
}

// The first two flags set up the run; wentThrough is the expected answer and failureShown tells
// whether the text must appear.
struct AwaitCase {
    const char *name;
    bool fails;
    bool pageGone;
    bool wentThrough;
    bool failureShown;
};

class AwaitAction : public RunAction, public testing::WithParamInterface<AwaitCase> { };

// A flow that goes on after its write (a picker that closes its sheet) hears whether the write
// went through; the failure text shows while the page is there to show it, and only once.
TEST_P(AwaitAction, AnswersWhetherTheWriteWentThrough)
{
    const AwaitCase &c = GetParam();
    // The task starts at once and stops at the request's timer, which leaves room to delete the
    // page before the failure arrives.
    auto running = awaitAction(page, request(c.fails));
    if (c.pageGone)
        delete page;
    EXPECT_EQ(testsupport::awaitTask(std::move(running)), c.wentThrough);
    EXPECT_EQ(shownMessages(),
        c.failureShown ? QStringList { u"The quote is locked"_s } : QStringList {});
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AwaitAction,
    testing::Values(AwaitCase { "done", false, false, true, false },
        AwaitCase { "failed", true, false, false, true },
        AwaitCase { "failedAfterThePageWent", true, true, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

QCoro::Task<QString> createdQuote(bool fails)
{
    co_await request(fails);
    co_return u"quote-7"_s;
}

TEST_F(RunAction, AnAwaitedResultIsKeptOnlyWhenTheWriteWentThrough)
{
    // For a task with a value the answer is an optional: the id after a success, nullopt after a
    // failure.
    EXPECT_EQ(testsupport::awaitTask(awaitAction(page, createdQuote(false))), u"quote-7"_s);
    EXPECT_EQ(testsupport::awaitTask(awaitAction(page, createdQuote(true))), std::nullopt);
}

} // namespace runactiontest
