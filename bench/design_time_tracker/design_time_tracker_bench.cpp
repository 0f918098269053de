// Times the design-time tracker's look at one input event, as the application's event filter
// sees every event: presses, drags with the button held, wheel turns, keys, and the moves and
// paints that are not activity. Usage: design_time_tracker_bench [events]

#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "presentation/common/layout/design_time_providers.h"
#include "presentation/common/layout/design_time_queue.h"
#include "presentation/common/layout/design_time_tracker.h"

#include "prefs/preferences.h"
#include "state/container.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The tracker's filter, reachable from here.
class TimedTracker : public DesignTimeTracker {
public:
    using DesignTimeTracker::DesignTimeTracker;
    // Calls the filter directly, so the time measured leaves out Qt's own delivery of the event.
    bool look(QObject *watched, QEvent *event) { return eventFilter(watched, event); }
};

// Builds one event of each kind once; the vector owns them, and the timing loop passes the same
// objects again and again without posting them, since Qt would delete a posted event.
std::vector<std::unique_ptr<QEvent>> inputs(QWidget *view)
{
    const QPointF at(40, 40);
    const QPointF global = view->mapToGlobal(at);
    std::vector<std::unique_ptr<QEvent>> events;
    events.push_back(std::make_unique<QMouseEvent>(
        QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // A move's own button is NoButton; the held buttons, the argument after it, tell this drag
    // from the plain move that follows.
    events.push_back(std::make_unique<QMouseEvent>(
        QEvent::MouseMove, at, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
    events.push_back(std::make_unique<QMouseEvent>(
        QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    // An angle delta of 120 is one notch of a common wheel: 15 degrees in eighths of a degree.
    events.push_back(std::make_unique<QWheelEvent>(at, global, QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    events.push_back(
        std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s));
    events.push_back(std::make_unique<QPaintEvent>(QRect(0, 0, 10, 10)));
    return events;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which loads its platform plugin while being constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is no number reads as 0 and so becomes 1000; the floor also keeps the percentile
    // indexes below within a filled vector.
    const int count = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 200000;

    QTemporaryDir folder;
    prefs::Preferences store(folder.filePath(u"prefs.ini"_s));
    state::Container container;
    // The source refers to `store` without owning it, so `store` is declared before the container.
    // This override also precedes the queue's, whose ports read this provider.
    container.overrideWithValue(preferencesSourceProvider,
        std::make_shared<PreferencesSource>([&store]() -> prefs::Preferences & { return store; }));
    container.overrideWithValue(designTimeQueueProvider,
        std::make_shared<DesignTimeQueue>(DesignTimeQueue::Ports {
            .send = [](DesignTimeWindow) -> QCoro::Task<void> { co_return; },
            .userId = [] { return std::optional(u"u1"_s); },
            .prefs = container.read(preferencesSourceProvider) }));

    QWidget screen;
    screen.resize(400, 300);
    screen.show();
    auto *tracker = new TimedTracker(&screen, container, u"p1"_s);
    const auto events = inputs(&screen);

    std::vector<double> micros;
    micros.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Cycles through the six kinds: i = 7 takes index 1, the drag.
        QEvent *event = events[i % events.size()].get();
        const auto start = std::chrono::steady_clock::now();
        tracker->look(&screen, event);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    const double median = micros[micros.size() / 2];
    // With 200000 samples this is index 198000 of the sorted times. Each kind is about a sixth of
    // the samples, so a single kind that regularly takes over 10 us is enough to push p99 past the
    // limit.
    const double p99 = micros[micros.size() * 99 / 100];
    std::printf("design time tracker, %d events: median %.3f us, p99 %.3f us (limit 10 us)\n",
        count, median, p99);
    // Only p99 decides the exit code; the median is just printed.
    return p99 <= 10 ? 0 : 1;
}
