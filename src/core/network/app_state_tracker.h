#pragma once

#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

/// Whether the application is in the foreground; requests and pollers read it.
class AppStateTracker {
public:
    [[nodiscard]] bool isForeground() const { return _isForeground; }
    void markForeground() { _isForeground = true; }
    void markBackground() { _isForeground = false; }

private:
    bool _isForeground = true;
};

/// A periodic timer whose ticks run `callback` only while `tracker` says the application is in the
/// foreground. The caller owns the timer: destroying it cancels the ticks.
std::unique_ptr<QTimer> foregroundPeriodic(std::shared_ptr<const AppStateTracker> tracker,
    std::chrono::milliseconds period, std::function<void()> callback);
