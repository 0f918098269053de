#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class AppClock;

/// Whether the application is in the foreground; requests and pollers read it. In the foreground
/// its window may still be inactive (another application has the focus); `isResumed` tells both.
class AppStateTracker : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] bool isForeground() const { return _isForeground; }
    /// In the foreground with its window active.
    [[nodiscard]] bool isResumed() const { return _isForeground && _isActive; }
    void markForeground() { apply(true, true); }
    /// Still in the foreground, the window no longer active.
    void markInactive() { apply(_isForeground, false); }
    void markBackground() { apply(false, false); }

signals:
    /// After every change of `isForeground` or `isResumed`.
    void changed();

private:
    void apply(bool foreground, bool active);

    bool _isForeground = true;
    bool _isActive = true;
};

/// A periodic timer whose ticks run `callback` only while `tracker` says the application is in the
/// foreground. The caller owns the timer: destroying it cancels the ticks.
std::unique_ptr<QTimer> foregroundPeriodic(std::shared_ptr<const AppStateTracker> tracker,
    std::chrono::milliseconds period, std::function<void()> callback);

/// The same on `clock`'s time, so that a test's clock decides when each tick comes.
std::unique_ptr<QObject> foregroundPeriodic(std::shared_ptr<const AppStateTracker> tracker,
    std::shared_ptr<const AppClock> clock, std::chrono::milliseconds period,
    std::function<void()> callback);
