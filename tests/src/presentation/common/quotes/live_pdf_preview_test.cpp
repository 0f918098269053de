/*
 * Drives LivePdfPreview with a clock moved by hand and a builder whose builds stay suspended until
 * the test ends them, so the pause between change and build, and changes during a build, can be
 * played step by step. A test sets new inputs, tells the preview, moves the clock past the pause
 * and waits for a build to start. Letting that build end brings its bytes to the preview and to
 * the callback, which records them in `told`. The bytes carry the number of the inputs they were
 * made from, which shows whose result is on screen.
 */
#include "presentation/common/quotes/pdf/live_pdf_preview.h"

#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/localization_scope.h"

#include "support/wait.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace livepdfpreviewtest {

// passPause() has the same 400 as its default, so the two must change together.
constexpr auto kPause = std::chrono::milliseconds(400);

/// Builds that wait until the test lets them end, each with the inputs held when it began.
struct Builds {
    int inputs = 0;
    // One entry for each build begun, at the same index as its gate in `gates`.
    QList<int> started;
    // A gate deletes itself once its build has gone on, and the pointer then turns null; finish()
    // relies on this to pass over builds that have already ended.
    QList<QPointer<QTimer>> gates;
    // Each build that ends takes one entry from the front; with the list empty it succeeds.
    QList<bool> fail;

    LivePdfPreview::Build build()
    {
        return [this]() -> QCoro::Task<std::optional<QByteArray>> {
            // Copied before the wait, so a build begun with 0 still gives "%PDF-0" when the inputs
            // have moved on to 2 meanwhile.
            const int built = inputs;
            started.append(built);
            auto *gate = new QTimer;
            gate->setSingleShot(true);
            gates.append(gate);
            // The timer is not running yet; the build stays suspended here until finish() starts
            // it.
            co_await qCoro(gate, &QTimer::timeout);
            gate->deleteLater();
            if (!fail.isEmpty() && fail.takeFirst())
                throw std::runtime_error("the builder failed");
            co_return QByteArray("%PDF-") + QByteArray::number(built);
        };
    }
    /// Lets that build end.
    void finish(int index)
    {
        // Fires from the event loop, so the build has not ended when finish() returns and the
        // caller must let the loop run.
        if (gates.at(index))
            gates.at(index)->start(0);
    }
};

class LivePdfPreviewTest : public testing::Test {
protected:
    LivePdfPreviewTest()
    {
        window = std::make_unique<QWidget>();
        new LocalizationScope(window.get(), QLocale(QLocale::English));
        preview = new LivePdfPreview(
            clock, builds.build(), u"quote_7.pdf"_s,
            [this](const std::optional<QByteArray> &bytes) { told.append(bytes); }, kPause);
        (new QVBoxLayout(window.get()))->addWidget(preview);
        window->resize(600, 500);
        window->show();
    }
    ~LivePdfPreviewTest() override
    {
        // Builds still suspended are let go and run to their end while `builds` and `told` are
        // alive.
        for (int i = 0; i < builds.gates.size(); ++i)
            builds.finish(i);
        testsupport::runQueuedWork();
    }

    /// The inputs change to a new value, `afterMs` later on the clock.
    void change(int value, qint64 afterMs = 0)
    {
        // The clock moves first, so `afterMs` is the gap since the previous change, and the new
        // value is in place before the preview hears of it.
        clock->advance(afterMs);
        builds.inputs = value;
        preview->inputsChanged();
    }
    /// Moves the clock past the pause and waits until the preview's timer has seen it.
    void passPause(qint64 ms = 400)
    {
        clock->advance(ms);
        // An inactive timer means the pause is over; the queued work it set off is then run.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return !preview->findChild<ClockTimer *>()->isActive(); }));
        testsupport::runQueuedWork();
    }
    [[nodiscard]] QString shown() const
    {
        return preview->bytes() ? QString::fromLatin1(*preview->bytes()) : QString();
    }

    // The order matters: members are destroyed from the last to the first, so the window and its
    // preview go before the builds, the record and the clock they use.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Builds builds;
    QList<std::optional<QByteArray>> told;
    std::unique_ptr<QWidget> window;
    LivePdfPreview *preview = nullptr;
};

// The first build runs at once; three quick changes make one build, 400 ms after the last.
TEST_F(LivePdfPreviewTest, QuickChangesFoldIntoOneBuildAfterThePause)
{
    ASSERT_TRUE(testsupport::waitUntil([&] { return builds.started.size() == 1; }));
    builds.finish(0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown() == u"%PDF-0"_s; }));
    // The callback first hears that there is no document yet, then gets the first one.
    EXPECT_EQ(told, (QList<std::optional<QByteArray>> { std::nullopt, QByteArray("%PDF-0") }));

    change(1);
    change(2, 150);
    change(3, 150);
    // The changes fall at 0, 150 and 300 ms, so the pause ends at 700. This stops at 699, and
    // passPause(1) below takes the last step.
    clock->advance(399);
    // Watches for a while in real time, since a build started too early would show up only once
    // the event loop runs.
    EXPECT_TRUE(testsupport::holdsFor(
        [&] { return builds.started.size() == 1; }, std::chrono::milliseconds(100)));
    passPause(1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return builds.started.size() == 2; }));
    EXPECT_EQ(builds.started.last(), 3);
    EXPECT_TRUE(preview->building());
    // The old pages stay up while the new ones are being built.
    EXPECT_EQ(shown(), u"%PDF-0"_s);
    builds.finish(1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown() == u"%PDF-3"_s; }));
    EXPECT_EQ(preview->generation(), 2);
}

// Any number of changes during a build make exactly one more build, with the latest inputs;
// only then is the result handed on.
TEST_F(LivePdfPreviewTest, ChangesDuringABuildMakeOneMoreBuild)
{
    ASSERT_TRUE(testsupport::waitUntil([&] { return builds.started.size() == 1; }));
    change(1);
    passPause();
    change(2);
    passPause();
    EXPECT_EQ(builds.started.size(), 1);
    builds.finish(0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return builds.started.size() == 2; }));
    EXPECT_EQ(builds.started.last(), 2);
    EXPECT_FALSE(preview->bytes());
    // The result for inputs 0 was out of date when it came, so it is neither shown nor told; the
    // single entry is the empty one from the start.
    EXPECT_EQ(told.size(), 1);
    builds.finish(1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !preview->building(); }));
    EXPECT_EQ(shown(), u"%PDF-2"_s);
    EXPECT_EQ(builds.started.size(), 2);
    EXPECT_EQ(told, (QList<std::optional<QByteArray>> { std::nullopt, QByteArray("%PDF-2") }));
}

// A failed build takes the old pages away for the error text; the next good one brings pages.
TEST_F(LivePdfPreviewTest, AFailureShowsTheErrorUntilTheNextGoodBuild)
{
    ASSERT_TRUE(testsupport::waitUntil([&] { return builds.started.size() == 1; }));
    builds.finish(0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return preview->generation() == 1; }));

    // One entry, so the second build fails and the third succeeds again.
    builds.fail = { true };
    change(1);
    passPause();
    ASSERT_TRUE(testsupport::waitUntil([&] { return builds.started.size() == 2; }));
    builds.finish(1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return preview->failed(); }));
    EXPECT_FALSE(preview->bytes());
    EXPECT_TRUE(preview->findChild<QLabel *>(u"livePdfError"_s)->isVisible());
    EXPECT_EQ(told.last(), std::nullopt);

    change(2);
    passPause();
    ASSERT_TRUE(testsupport::waitUntil([&] { return builds.started.size() == 3; }));
    builds.finish(2);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown() == u"%PDF-2"_s; }));
    EXPECT_FALSE(preview->findChild<QLabel *>(u"livePdfError"_s)->isVisible());
    // Three builds ran but the failed one is not counted.
    EXPECT_EQ(preview->generation(), 2);
}

TEST_F(LivePdfPreviewTest, ABuildThatOutlivesThePreviewTellsNobody)
{
    ASSERT_TRUE(testsupport::waitUntil([&] { return builds.started.size() == 1; }));
    // Deleting the preview takes it out of the window's children, so the window will not delete it
    // again.
    delete preview;
    preview = nullptr;
    builds.finish(0);
    testsupport::runQueuedWork();
    EXPECT_EQ(told, (QList<std::optional<QByteArray>> { std::nullopt }));
}

} // namespace livepdfpreviewtest
