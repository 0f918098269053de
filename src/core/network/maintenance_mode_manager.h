#pragma once

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

/// Maintenance mode: begun by a 503 answer, ended by the health probe, the ten-minute limit or
/// the user's try-again action.
class MaintenanceModeManager {
public:
    /// Where and how often the health probe asks; the defaults are the backend's and 5 s.
    struct Probe {
        QString baseUrl;
        std::chrono::milliseconds interval;
        std::chrono::milliseconds timeout;
    };

    [[nodiscard]] static bool isActive();
    [[nodiscard]] static std::optional<QDateTime> startedAt();

    static void notifyMaintenance();
    static void dismiss();
    /// Told true when the mode begins and false when it ends; empty removes it.
    static void setOnMaintenanceModeChanged(std::function<void(bool)> callback);

    /// Replaces the probe's settings (tests point it at a local server with a short interval).
    static void setProbe(Probe probe);
    /// The default probe: the backend's base URL, every 5 s, 5 s time-outs.
    [[nodiscard]] static Probe defaultProbe();

    /// Ends the mode and forgets the listener (tests).
    static void reset();

private:
    static void startPolling();
    static QCoro::Task<> checkHealth();
};
