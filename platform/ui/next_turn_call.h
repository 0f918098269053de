#pragma once

#include <functional>

class QObject;
class QTimer;

namespace ui {

/// Runs an action once on the next turn of the event loop, however often it was asked for in
/// the meantime: a view rebuilt this way is never replaced inside the click of one of its own
/// buttons, and a burst of changes costs one rebuild. The owner keeps the timer.
class NextTurnCall {
public:
    NextTurnCall(QObject *owner, std::function<void()> action);

    void request();
    /// Forgets a request not yet run, as when the action ran at once.
    void cancel();
    [[nodiscard]] bool pending() const;

private:
    QTimer *_timer;
};

} // namespace ui
