#include "support/wait.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

namespace testsupport {
namespace {

// Whether an animation comes to an end by itself: looping ones (a spinner) never do.
bool ends(const QAbstractAnimation &animation)
{
    return animation.loopCount() != -1 && animation.totalDuration() >= 0;
}

} // namespace

bool waitUntil(Condition condition, std::chrono::milliseconds timeout)
{
    // Looked at before the loop runs, which could send events that end what already holds.
    if (condition())
        return true;
    const QDeadlineTimer deadline(timeout);
    // The loop sleeps until an event comes, so a condition that an event makes true is seen at
    // once (a fixed pause between looks made most waits last ten milliseconds or more). What
    // another thread changes without an event reaching this one is looked at on this timer.
    QTimer look;
    look.start(10ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
    }
    return condition();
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
    return !waitUntil([&condition] { return !condition(); }, duration);
}

bool waitForTick(const QTimer &timer, std::chrono::milliseconds timeout)
{
    if (!timer.isActive())
        return true;
    const QSignalSpy fired(&timer, &QTimer::timeout);
    return waitUntil([&fired] { return !fired.isEmpty(); }, timeout);
}

bool finishAnimations(QObject &root)
{
    // An animation's end can start another (a fade after a slide), so this goes round until
    // nothing runs; a chain that never stops gives up after a number of rounds.
    for (int round = 0; round < 50; ++round) {
        QList<QPointer<QAbstractAnimation>> running;
        for (QAbstractAnimation *animation : root.findChildren<QAbstractAnimation *>()) {
            if (ends(*animation) && !animation->group()
                && animation->state() == QAbstractAnimation::Running)
                running.append(animation);
        }
        if (running.isEmpty())
            return true;
        for (const QPointer<QAbstractAnimation> &animation : running) {
            if (animation)
                animation->setCurrentTime(animation->totalDuration());
        }
        runQueuedWork();
    }
    return animationsEnded(root);
}

bool settleWindow(QObject &window)
{
    settleLayouts();
    const bool ended = finishAnimations(window);
    settleLayouts();
    return ended;
}

bool animationsEnded(const QObject &root)
{
    const QList<QAbstractAnimation *> animations = root.findChildren<QAbstractAnimation *>();
    return std::ranges::none_of(animations, [](const QAbstractAnimation *animation) {
        return animation->state() == QAbstractAnimation::Running && ends(*animation);
    });
}

} // namespace testsupport
