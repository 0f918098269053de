#pragma once

#include <QObject>

#include <chrono>

class QTimer;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The board's own refresh while its page is open: every 15 s, when the application comes back to
/// the foreground and when the board's window is active again, the projects are fetched again,
/// unless a stage move is still waiting for its answer (the card would jump back). The timer
/// ticks in the background too, and stops with its owner.
class KanbanBoardPolling : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kInterval { 15 };

    KanbanBoardPolling(state::Scope &scope, QObject *owner);

    /// Fetches the projects again unless a move is pending; the optimistic board and the stages
    /// are left alone.
    void refreshFromServer();
    /// Cancels the ticks for good.
    void stop();
    [[nodiscard]] bool isActive() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onApplicationStateChanged(Qt::ApplicationState state);

    state::Scope &_scope;
    QTimer *_timer;
    bool _wentAway = false; // its window was left for another since the last activation
    Qt::ApplicationState _lastState;
};
