/*
 * Drives a scroll bar to its end while timing each step together with the painting it causes, then
 * sums the times up against the 60 Hz frame.
 */
#include "scroll_frames.h"

#include "bench_timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace bench {

std::vector<double> scrollFrames(QScrollBar &bar, QWidget &window, QImage &frame, int step)
{
    std::vector<double> frames;
    QElapsedTimer clock;
    // The bar clamps its value: at 230 of 250, a step of 40 lands on 250 and ends the loop. The
    // maximum is read anew each round, and a bar with nothing to scroll gives no frames.
    while (bar.value() < bar.maximum()) {
        clock.start();
        bar.setValue(bar.value() + step);
        QCoreApplication::sendPostedEvents();
        // Deferred deletions need a call of their own, as the plain one above leaves them waiting
        // when no event loop runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.render(&frame);
        frames.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return frames;
}

void reportScrollFrames(const std::vector<double> &frames, int step)
{
    const auto over
        = std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 1000.0 / 60; });
    std::printf("scrolling %zu frames of %d px: median %.2f ms, 95th %.2f ms, worst %.2f ms, %ld "
                "over 16.7 ms\n",
        frames.size(), step, percentile(frames, 0.5), percentile(frames, 0.95),
        percentile(frames, 1.0), long(over));
}

} // namespace bench
