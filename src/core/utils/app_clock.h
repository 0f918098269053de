#pragma once

#include <QDateTime>

#include <functional>

/// The application's wall clock. Services that compare times (grace periods, memories, limits)
/// read it here so that tests can move time without waiting.
class AppClock {
public:
    /// The current local time, or the replacement's.
    static QDateTime now();
    /// Replaces the clock; an empty function restores the system clock.
    static void replace(std::function<QDateTime()> now);
};

/// Replaces the clock for a test's lifetime; `advance` moves it forward.
class ManualClock {
public:
    explicit ManualClock(QDateTime start = QDateTime::currentDateTime());
    ~ManualClock();
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;

    void advance(qint64 milliseconds) { _now = _now.addMSecs(milliseconds); }
    void set(QDateTime now) { _now = std::move(now); }
    [[nodiscard]] QDateTime now() const { return _now; }

private:
    QDateTime _now;
};
