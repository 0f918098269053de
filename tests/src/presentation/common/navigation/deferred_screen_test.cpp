#include "presentation/common/navigation/deferred_screen.h"

#include "support/printers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedLayout>

#include <gtest/gtest.h>

#include <coroutine>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A load the test completes or fails by hand.
struct ManualLoad {
    int calls = 0;
    bool finished = false;
    bool fails = false;
    std::coroutine_handle<> waiter;

    struct Awaiter {
        ManualLoad *load;
        bool await_ready() const noexcept { return load->finished; }
        void await_suspend(std::coroutine_handle<> handle) const { load->waiter = handle; }
        void await_resume() const noexcept { }
    };

    DeferredScreen::Loader loader()
    {
        return [this]() -> QCoro::Task<void> {
            ++calls;
            finished = false;
            co_await Awaiter { this };
            if (fails)
                throw std::runtime_error("part missing");
        };
    }
    void finish(bool failing)
    {
        fails = failing;
        finished = true;
        if (auto handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

QWidget *currentOf(const DeferredScreen &screen)
{
    return screen.findChild<QStackedLayout *>()->currentWidget();
}

DeferredScreen::Builder screenNamed(int *builds)
{
    return [builds] {
        ++*builds;
        auto *screen = new QLabel(u"ready"_s);
        screen->setObjectName(u"readyScreen"_s);
        return screen;
    };
}

TEST(DeferredScreen, ShowsTheScreenAtOnceWhenThePartIsReady)
{
    int builds = 0;
    DeferredScreen screen([]() -> QCoro::Task<void> { co_return; }, screenNamed(&builds));
    EXPECT_EQ(currentOf(screen)->objectName(), u"readyScreen"_s);
    EXPECT_EQ(builds, 1);
}

TEST(DeferredScreen, ShowsTheLoadingPageUntilTheLoadCompletes)
{
    ManualLoad load;
    int builds = 0;
    DeferredScreen screen(load.loader(), screenNamed(&builds));
    EXPECT_EQ(currentOf(screen)->objectName(), u"loadingPage"_s);
    EXPECT_EQ(screen.screen(), nullptr);
    load.finish(false);
    EXPECT_EQ(currentOf(screen)->objectName(), u"readyScreen"_s);
    EXPECT_EQ(load.calls, 1);
    EXPECT_EQ(builds, 1);
}

TEST(DeferredScreen, FailedLoadOffersTryAgainWhichLoadsAgain)
{
    ManualLoad load;
    int builds = 0;
    DeferredScreen screen(load.loader(), screenNamed(&builds));
    load.finish(true);
    ASSERT_EQ(currentOf(screen)->objectName(), u"reloadPage"_s);
    EXPECT_EQ(screen.findChild<QLabel *>(u"errorStateTitle"_s)->text(),
        u"Torvanel was updated. Try again to open this screen."_s);
    EXPECT_EQ(builds, 0);

    screen.findChild<QAbstractButton *>(u"errorStateRetry"_s)->click();
    EXPECT_EQ(load.calls, 2);
    EXPECT_EQ(currentOf(screen)->objectName(), u"loadingPage"_s);
    load.finish(false);
    EXPECT_EQ(currentOf(screen)->objectName(), u"readyScreen"_s);
    EXPECT_EQ(builds, 1);
}

TEST(DeferredScreen, LoadFinishingAfterTheViewIsGoneIsDropped)
{
    ManualLoad load;
    int builds = 0;
    auto *screen = new DeferredScreen(load.loader(), screenNamed(&builds));
    delete screen;
    load.finish(false);
    EXPECT_EQ(builds, 0);
}

} // namespace
