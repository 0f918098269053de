#include "core/network/maintenance_mode_manager.h"

#include "core/config/env_config.h"
#include "core/network/debug_log.h"
#include "core/utils/app_clock.h"
#include "core/utils/run_for_owner.h"

#include "http/client.h"
#include "http/failure.h"

#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kMaxDurationMs = 10 * 60 * 1000;

struct MaintenanceState {
    bool isActive = false;
    std::optional<QDateTime> startedAt;
    std::unique_ptr<QTimer> pollTimer;
    std::function<void(bool)> onMaintenanceModeChanged;
    std::optional<MaintenanceModeManager::Probe> probe;
};

MaintenanceState &maintenanceState()
{
    static MaintenanceState state;
    return state;
}

void tellListener(bool active)
{
    const std::function<void(bool)> callback = maintenanceState().onMaintenanceModeChanged;
    if (callback)
        callback(active);
}

MaintenanceModeManager::Probe currentProbe()
{
    const auto &probe = maintenanceState().probe;
    return probe ? *probe : MaintenanceModeManager::defaultProbe();
}

// The probe carries none of the shared client's interceptors: no token, no context headers and
// no change notices.
QCoro::Task<int> askHealth()
{
    const MaintenanceModeManager::Probe probe = currentProbe();
    http::Client client({ .baseUrl = probe.baseUrl,
        .connectTimeout = probe.timeout,
        .receiveTimeout = probe.timeout });
    const http::Response response = co_await client.get(u"/system/health"_s);
    co_return response.statusCode;
}

} // namespace

bool MaintenanceModeManager::isActive()
{
    return maintenanceState().isActive;
}

std::optional<QDateTime> MaintenanceModeManager::startedAt()
{
    return maintenanceState().startedAt;
}

void MaintenanceModeManager::notifyMaintenance()
{
    MaintenanceState &state = maintenanceState();
    if (state.isActive)
        return;
    state.isActive = true;
    state.startedAt = AppClock::now();
    tellListener(true);
    startPolling();
}

void MaintenanceModeManager::dismiss()
{
    MaintenanceState &state = maintenanceState();
    if (!state.isActive)
        return;
    state.isActive = false;
    state.startedAt.reset();
    state.pollTimer.reset();
    tellListener(false);
}

void MaintenanceModeManager::setOnMaintenanceModeChanged(std::function<void(bool)> callback)
{
    maintenanceState().onMaintenanceModeChanged = std::move(callback);
}

void MaintenanceModeManager::setProbe(Probe probe)
{
    maintenanceState().probe = std::move(probe);
}

MaintenanceModeManager::Probe MaintenanceModeManager::defaultProbe()
{
    return { .baseUrl = EnvConfig::apiBaseUrl(), .interval = 5s, .timeout = 5s };
}

void MaintenanceModeManager::reset()
{
    MaintenanceState &state = maintenanceState();
    state.isActive = false;
    state.startedAt.reset();
    state.pollTimer.reset();
    state.onMaintenanceModeChanged = {};
    state.probe.reset();
}

void MaintenanceModeManager::startPolling()
{
    MaintenanceState &state = maintenanceState();
    state.pollTimer = std::make_unique<QTimer>();
    state.pollTimer->setInterval(currentProbe().interval);
    QTimer *timer = state.pollTimer.get();
    QObject::connect(timer, &QTimer::timeout, timer,
        [timer] { runForOwner(timer, [] { return checkHealth(); }); });
    state.pollTimer->start();
}

QCoro::Task<> MaintenanceModeManager::checkHealth()
{
    const std::optional<QDateTime> startedAt = maintenanceState().startedAt;
    if (startedAt && startedAt->msecsTo(AppClock::now()) > kMaxDurationMs) {
        dismiss();
        co_return;
    }
    std::optional<int> status;
    try {
        status = co_await askHealth();
    } catch (const http::Failure &) {
        debugLog(u"[Maintenance] Health check failed, retrying..."_s);
    }
    if (status == 200)
        dismiss();
}
