#include "app/startup_after_first_frame.h"

#include "support/paint_log.h"
#include "support/wait.h"

#include <QMainWindow>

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

// As a run that ends at its first frame does: the window closes on the turn after that paint.
TEST(StartAfterFirstFrame, NothingStartsForAWindowClosedAfterItsFirstFrame)
{
    QMainWindow window;
    Starts starts;
    startAfterFirstFrame(window, counting(starts, nullptr));
    testsupport::PaintLog log(&window);
    QObject closer;
    QObject::connect(&closer, &QObject::objectNameChanged, &window, &QWidget::close,
        Qt::QueuedConnection);
    window.show();
    ASSERT_TRUE(waitUntil([&] {
        if (!log.painted.isEmpty() && closer.objectName().isEmpty())
            closer.setObjectName(QStringLiteral("painted"));
        return !window.isVisible();
    }));
    runQueuedWork();
    runQueuedWork();
    EXPECT_EQ(starts.count, 0);
}

TEST(StartAfterFirstFrame, NothingStartsOnceTheWindowIsGone)
{
    Starts starts;
    auto window = std::make_unique<QMainWindow>();
    startAfterFirstFrame(*window, counting(starts, nullptr));
    window.reset();
    runQueuedWork();
    EXPECT_EQ(starts.count, 0);
}

} // namespace
