/*
 * Feeds a meter from the application's events and hands the windows it yields to the queue.
 * Visibility of the screen and the application's state together decide whether activity counts; a
 * change of that result opens or closes the session. A timer cuts windows in between without
 * ending it.
 */
#include "presentation/common/layout/design_time_tracker.h"

#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/app_clock.h"
#include "presentation/common/layout/design_time_providers.h"

#include "state/container.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

bool isDesignActivity(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::NativeGesture:
        return true;
    case QEvent::MouseMove:
        // A move counts only with a button held, so a pointer passing over does not keep the
        // session going.
        return static_cast<const QMouseEvent &>(event).buttons() != Qt::NoButton;
    default:
        return false;
    }
}

DesignTimeTracker::DesignTimeTracker(
    QWidget *screen, state::Scope &scope, std::optional<QString> projectId)
    : QObject(screen)
    , _screen(screen)
    , _queue(scope.read(designTimeQueueProvider))
    , _clock(scope.read(appClockProvider))
    , _timer(new QTimer(this))
{
    setObjectName(u"designTimeTracker"_s);
    const std::optional<QString> userId = _queue->userId();
    // The user is read once, here; without a meter, touch and cut do nothing.
    if (projectId && !projectId->isEmpty() && userId)
        _meter.emplace(*projectId, *userId, &newSessionId);
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    _foreground = state != Qt::ApplicationHidden && state != Qt::ApplicationSuspended;
    // Installed on the application, because presses and keys go to child widgets and not to the
    // screen itself.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
        [this](Qt::ApplicationState changed) {
            show(std::nullopt, changed == Qt::ApplicationActive);
        });
    _timer->setObjectName(u"designTimeCut"_s);
    _timer->setInterval(kCutMilliseconds);
    // A second cut with no activity in between yields nothing, as less than a second is left to
    // count.
    connect(_timer, &QTimer::timeout, this, [this] { cut(); });
    _timer->start();
    // Windows left in the store by an earlier run are sent now, without waiting for a new one.
    runForOwner(
        _queue.get(), [queue = _queue.get()]() -> QCoro::Task<> { co_await queue->drain(); });
    show(screen->isVisible(), std::nullopt);
}

DesignTimeTracker::~DesignTimeTracker()
{
    qApp->removeEventFilter(this);
    cut(true);
}

bool DesignTimeTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _screen && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        show(event->type() == QEvent::Show, std::nullopt);
    else if (isDesignActivity(*event))
        touch();
    // Events are only observed; returning true would keep them from their receivers.
    return false;
}

DateTime DesignTimeTracker::now() const
{
    return DateTime::fromQDateTime(_clock->now());
}

void DesignTimeTracker::touch()
{
    if (isActive() && _meter)
        send(_meter->touch(now()));
}

void DesignTimeTracker::cut(bool close)
{
    if (_meter)
        send(_meter->cut(close));
}

void DesignTimeTracker::send(const std::optional<DesignTimeWindow> &window)
{
    if (!window)
        return;
    // The queue outlives the screen: the last window goes out after the screen has gone.
    runForOwner(_queue.get(), [queue = _queue.get(), window = *window]() -> QCoro::Task<> {
        co_await queue->add(window);
    });
}

// An empty argument keeps that flag as it was. Only a change of the combined state acts, so a hide
// while already in the background does not cut again. Becoming active counts as activity and
// starts the clock at once.
void DesignTimeTracker::show(std::optional<bool> visible, std::optional<bool> foreground)
{
    const bool wasActive = isActive();
    _visible = visible.value_or(_visible);
    _foreground = foreground.value_or(_foreground);
    if (isActive() == wasActive)
        return;
    if (isActive())
        touch();
    else
        cut(true);
}
