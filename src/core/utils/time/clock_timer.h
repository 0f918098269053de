#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <memory>

class AppClock;
class QTimer;

/// A one-shot timer that follows an AppClock instead of the wall clock, so that a test moves
/// time instead of spending it. It looks at the clock every 20 ms while started.
class ClockTimer : public QObject {
    Q_OBJECT
public:
    /// Without a clock, the system's.
    explicit ClockTimer(std::shared_ptr<const AppClock> clock, QObject *parent = nullptr);

    /// Fires once `duration` after now on the clock; a running start is replaced.
    void start(std::chrono::milliseconds duration);
    void stop();
    [[nodiscard]] bool isActive() const;
    [[nodiscard]] const AppClock &clock() const { return *_clock; }

signals:
    void timeout();

private:
    void check();

    std::shared_ptr<const AppClock> _clock;
    QTimer *_ticker;
    QDateTime _deadline;
};
