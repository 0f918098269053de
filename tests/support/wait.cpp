#include "support/wait.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

namespace testsupport {

bool waitUntil(Condition condition, std::chrono::milliseconds timeout)
{
    return QTest::qWaitFor(condition, int(timeout.count()));
}

void runQueuedWork()
{
    // Queued after everything already waiting, so it runs last of them.
    const auto reached = std::make_shared<bool>(false);
    QTimer::singleShot(0, [reached] { *reached = true; });
    waitUntil([&reached] { return *reached; });
}

void settleLayouts()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

bool holdsFor(Condition condition, std::chrono::milliseconds duration)
{
    return !QTest::qWaitFor([&condition] { return !condition(); }, int(duration.count()));
}

bool waitForTick(const QTimer &timer, std::chrono::milliseconds timeout)
{
    if (!timer.isActive())
        return true;
    const QSignalSpy fired(&timer, &QTimer::timeout);
    return waitUntil([&fired] { return !fired.isEmpty(); }, timeout);
}

bool animationsEnded(const QObject &root)
{
    const QList<QAbstractAnimation *> animations = root.findChildren<QAbstractAnimation *>();
    return std::ranges::none_of(animations, [](const QAbstractAnimation *animation) {
        return animation->state() == QAbstractAnimation::Running && animation->loopCount() != -1;
    });
}

} // namespace testsupport
