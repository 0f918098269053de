/*
 * Checks when startAfterFirstFrame calls the function it is given, with real windows and an event
 * loop that the tests turn themselves. Each test passes in a counter made by counting, brings its
 * window to some state, lets queued work run and reads the count. One start is expected for a
 * window that stays, and none for one closed after its first frame or destroyed.
 */
#include "app/startup_after_first_frame.h"

#include "support/paint_log.h"
#include "support/wait.h"

#include <QMainWindow>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using testsupport::runQueuedWork;
using testsupport::waitUntil;

namespace {

// Counts the starts, and what the window had painted when the first one came.
struct Starts {
    int count = 0;
    bool paintedBefore = false;
};

// The returned function holds starts by reference and log as a plain pointer, so both must outlive
// its last call. With a null log, paintedBefore stays false.
std::function<void()> counting(Starts &starts, const testsupport::PaintLog *log)
{
    return [&starts, log] {
        if (starts.count++ == 0 && log)
            starts.paintedBefore = !log->painted.isEmpty();
    };
}

TEST(StartAfterFirstFrame, StartsOnceAfterTheShownWindowHasPainted)
{
    QMainWindow window;
    window.resize(320, 200);
    testsupport::PaintLog log(&window);
    Starts starts;
    startAfterFirstFrame(window, counting(starts, &log));
    EXPECT_EQ(starts.count, 0);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return starts.count > 0; }));
    EXPECT_TRUE(starts.paintedBefore);

    // Later frames start nothing more.
    window.update();
    // repaint() paints at once, so a further frame has surely come before the count is read again.
    window.repaint();
    runQueuedWork();
    EXPECT_EQ(starts.count, 1);
}

TEST(StartAfterFirstFrame, AWindowThatIsNotShownStartsAtTheFirstTurn)
{
    for (const bool minimised : { false, true }) {
        SCOPED_TRACE(minimised);
        QMainWindow window;
        Starts starts;
        startAfterFirstFrame(window, counting(starts, nullptr));
        if (minimised)
            window.showMinimized();
        ASSERT_TRUE(waitUntil([&] { return starts.count > 0; }));
        runQueuedWork();
        EXPECT_EQ(starts.count, 1);
    }
}

// Closes the window on the turn after its first paint, as a run that ends at its first frame does.
class CloseAfterFirstPaint : public QObject {
public:
    explicit CloseAfterFirstPaint(QWidget &window)
        : _window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !_queued) {
            _queued = true;
            // The zero timer lets the paint finish before the close. With the window as context,
            // the call is dropped if the window is destroyed first.
            QTimer::singleShot(0, &_window, &QWidget::close);
        }
        return false;
    }

private:
    QWidget &_window;
    bool _queued = false;
};

TEST(StartAfterFirstFrame, NothingStartsForAWindowClosedAfterItsFirstFrame)
{
    QMainWindow window;
    Starts starts;
    startAfterFirstFrame(window, counting(starts, nullptr));
    CloseAfterFirstPaint closer(window);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return !window.isVisible(); }));
    runQueuedWork();
    runQueuedWork();
    EXPECT_EQ(starts.count, 0);
}

TEST(StartAfterFirstFrame, NothingStartsOnceTheWindowIsGone)
{
    Starts starts;
    auto window = std::make_unique<QMainWindow>();
    startAfterFirstFrame(*window, counting(starts, nullptr));
    // The event loop has not turned yet, so a start still pending for the window would show in the
    // count.
    window.reset();
    runQueuedWork();
    EXPECT_EQ(starts.count, 0);
}

} // namespace
