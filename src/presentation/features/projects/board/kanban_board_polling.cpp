/*
 * Three triggers, a timer, the application's state and the owner's window events, all lead to
 * `refreshFromServer`, which skips the fetch while a stage move is pending.
 */
#include "presentation/features/projects/board/kanban_board_polling.h"

#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/projects_board_provider.h"

#include "state/container.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <utility>

// `owner` must not be null: it is the parent that destroys this object and the source of the
// filtered window events.
KanbanBoardPolling::KanbanBoardPolling(state::Scope &scope, QObject *owner)
    : QObject(owner)
    , _scope(scope)
    , _timer(new QTimer(this))
    , _lastState(QGuiApplication::applicationState())
{
    _timer->setInterval(kInterval);
    connect(_timer, &QTimer::timeout, this, &KanbanBoardPolling::refreshFromServer);
    _timer->start();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
        &KanbanBoardPolling::onApplicationStateChanged);
    // Back from another window, where the same projects may have moved.
    owner->installEventFilter(this);
}

bool KanbanBoardPolling::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate)
        _wentAway = true;
    // Needs an earlier deactivation, so the window's first activation fetches nothing. The timer
    // check matters after `stop()`, which leaves the event filter installed.
    if (event->type() == QEvent::WindowActivate && std::exchange(_wentAway, false)
        && _timer->isActive())
        refreshFromServer();
    // The events are only observed; the owner still handles them.
    return QObject::eventFilter(watched, event);
}

void KanbanBoardPolling::refreshFromServer()
{
    if (!_scope.read(pendingKanbanMovesProvider).isEmpty())
        return;
    refetchBoard(_scope);
}

void KanbanBoardPolling::stop()
{
    _timer->stop();
    disconnect(qGuiApp, nullptr, this, nullptr);
}

bool KanbanBoardPolling::isActive() const
{
    return _timer->isActive();
}

void KanbanBoardPolling::onApplicationStateChanged(Qt::ApplicationState state)
{
    // Only a change into the active state counts, not a repeated report of it.
    const bool resumed = state == Qt::ApplicationActive && _lastState != Qt::ApplicationActive;
    _lastState = state;
    if (resumed)
        refreshFromServer();
}
