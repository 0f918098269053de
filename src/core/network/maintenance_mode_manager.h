#pragma once

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AppClock;
class QTimer;

/// Maintenance mode: begun by a 503 answer, ended by the health probe, the ten-minute limit or
/// the user's try-again action. Owned through a shared pointer: a health probe in flight when the
/// manager goes is dropped.
class MaintenanceModeManager : public std::enable_shared_from_this<MaintenanceModeManager> {
public:
    /// Where and how often the health probe asks; the defaults are the backend's and 5 s.
    struct Probe {
        QString baseUrl;
        std::chrono::milliseconds interval;
        std::chrono::milliseconds timeout;
    };

    /// `clock` times the ten-minute limit.
    explicit MaintenanceModeManager(std::shared_ptr<const AppClock> clock);
    ~MaintenanceModeManager();
    MaintenanceModeManager(const MaintenanceModeManager &) = delete;
    MaintenanceModeManager &operator=(const MaintenanceModeManager &) = delete;

    [[nodiscard]] bool isActive() const { return _isActive; }
    [[nodiscard]] std::optional<QDateTime> startedAt() const { return _startedAt; }
    /// The clock that timed the start; views that count from it read the same one.
    [[nodiscard]] std::shared_ptr<const AppClock> clock() const { return _clock; }

    void notifyMaintenance();
    void dismiss();
    /// Told true when the mode begins and false when it ends; empty removes it.
    void setOnMaintenanceModeChanged(std::function<void(bool)> callback);

    /// Replaces the probe's settings (tests point it at a local server with a short interval).
    void setProbe(Probe probe);
    /// The default probe: the backend's base URL, every 5 s, 5 s time-outs.
    [[nodiscard]] static Probe defaultProbe();

private:
    [[nodiscard]] Probe currentProbe() const;
    void tellListener(bool active);
    void startPolling();
    static QCoro::Task<> checkHealth(std::weak_ptr<MaintenanceModeManager> weak);

    std::shared_ptr<const AppClock> _clock;
    bool _isActive = false;
    std::optional<QDateTime> _startedAt;
    std::unique_ptr<QTimer> _pollTimer;
    std::function<void(bool)> _onMaintenanceModeChanged;
    std::optional<Probe> _probe;
};
