#pragma once

#include <QDateTime>

/// The application's wall clock. Services that compare times (grace periods, memories, limits)
/// read the one they were given, so that tests can move time without waiting.
class AppClock {
public:
    virtual ~AppClock() = default;

    /// The current local time.
    [[nodiscard]] virtual QDateTime now() const;
};

/// A clock that stands still until it is moved; `advance` moves it forward.
class ManualClock final : public AppClock {
public:
    explicit ManualClock(QDateTime start = QDateTime::currentDateTime());

    void advance(qint64 milliseconds) { _now = _now.addMSecs(milliseconds); }
    void set(QDateTime now) { _now = std::move(now); }
    [[nodiscard]] QDateTime now() const override { return _now; }

private:
    QDateTime _now;
};
