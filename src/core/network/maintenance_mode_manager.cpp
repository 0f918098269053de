/*
 * Turns maintenance mode on when told to, then polls the backend's health on a timer until a 200
 * reply, the ten-minute limit or an explicit dismissal ends it. Each tick starts a coroutine that
 * holds the manager only weakly, so a probe still in flight does not keep it alive. The listener
 * hears of a change after the state and start time are updated.
 */
#include "core/network/maintenance_mode_manager.h"

#include "core/config/env_config.h"
#include "core/network/core_api.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/debug_log.h"
#include "core/utils/time/app_clock.h"

#include "http/client.h"
#include "http/failure.h"

#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kMaxDurationMs = 10 * 60 * 1000;

// The probe carries none of the shared client's interceptors: no token, no context headers and
// no change notices.
QCoro::Task<int> askHealth(MaintenanceModeManager::Probe probe)
{
    http::Client client({ .baseUrl = probe.baseUrl,
        .connectTimeout = probe.timeout,
        .receiveTimeout = probe.timeout });
    auto fetching = client.get(coreapi::systemHealth.path());
    const http::Response response = co_await std::move(fetching);
    co_return response.statusCode;
}

} // namespace

MaintenanceModeManager::MaintenanceModeManager(std::shared_ptr<const AppClock> clock)
    : _clock(std::move(clock))
{ }

MaintenanceModeManager::~MaintenanceModeManager() = default;

void MaintenanceModeManager::notifyMaintenance()
{
    // Repeated notices keep the first start time, so they neither push back the ten-minute limit
    // nor restart the timer.
    if (_isActive)
        return;
    _isActive = true;
    _startedAt = _clock->now();
    tellListener(true);
    startPolling();
}

void MaintenanceModeManager::dismiss()
{
    if (!_isActive)
        return;
    _isActive = false;
    _startedAt.reset();
    _pollTimer.reset();
    tellListener(false);
}

void MaintenanceModeManager::setOnMaintenanceModeChanged(std::function<void(bool)> callback)
{
    _onMaintenanceModeChanged = std::move(callback);
}

void MaintenanceModeManager::setProbe(Probe probe)
{
    _probe = std::move(probe);
}

MaintenanceModeManager::Probe MaintenanceModeManager::defaultProbe()
{
    return { .baseUrl = EnvConfig::apiBaseUrl(), .interval = 5s, .timeout = 5s };
}

MaintenanceModeManager::Probe MaintenanceModeManager::currentProbe() const
{
    return _probe ? *_probe : defaultProbe();
}

void MaintenanceModeManager::tellListener(bool active)
{
    // Called through a copy, so the listener may replace itself while it runs.
    const std::function<void(bool)> callback = _onMaintenanceModeChanged;
    if (callback)
        callback(active);
}

void MaintenanceModeManager::startPolling()
{
    _pollTimer = std::make_unique<QTimer>();
    // The interval is fixed for this run of polling; a probe set later changes the address and
    // timeout from the next check on.
    _pollTimer->setInterval(currentProbe().interval);
    QTimer *timer = _pollTimer.get();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, weak = weak_from_this()] {
        runForOwner(timer, [weak] { return checkHealth(weak); });
    });
    _pollTimer->start();
}

QCoro::Task<> MaintenanceModeManager::checkHealth(std::weak_ptr<MaintenanceModeManager> weak)
{
    std::optional<Probe> probe;
    // The strong pointer ends with this block, before the request is awaited; past it only the
    // copied probe is used.
    if (const std::shared_ptr<MaintenanceModeManager> self = weak.lock()) {
        if (self->_startedAt && self->_startedAt->msecsTo(self->_clock->now()) > kMaxDurationMs) {
            self->dismiss();
            co_return;
        }
        probe = self->currentProbe();
    }
    if (!probe)
        co_return;
    std::optional<int> status;
    try {
        QCoro::Task<int> asking = askHealth(*probe);
        status = co_await std::move(asking);
    } catch (const http::Failure &) {
        debugLog(u"[Maintenance] Health check failed, retrying..."_s);
    }
    // The manager may be gone by now, so it is locked again. A failed request leaves the status
    // empty, which never equals 200, and polling goes on.
    if (const std::shared_ptr<MaintenanceModeManager> self = weak.lock(); self && status == 200)
        self->dismiss();
}
