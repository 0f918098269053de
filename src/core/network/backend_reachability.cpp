/*
 * Keeps the latest finding on whether the backend answers and, while it does not, asks its health
 * on a timer. Probes report through the same heard() and missed() as other requests, so a reply to
 * either stops the timer.
 */
#include "core/network/backend_reachability.h"

#include "core/network/core_api.h"
#include "core/tasks/run_for_owner.h"

#include "http/client.h"
#include "http/failure.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The probe carries none of the shared client's interceptors: no token and no context headers.
QCoro::Task<> askBackendHealth(QString baseUrl, QPointer<BackendReachability> reachability)
{
    http::Client client({ .baseUrl = baseUrl, .connectTimeout = 5s, .receiveTimeout = 5s });
    try {
        auto asking = client.get(coreapi::systemHealth.path());
        co_await std::move(asking);
    } catch (const http::Failure &failure) {
        // A reply with an error status is still a reply, so it falls through to heard().
        if (reachability && failure.kind() != http::FailureKind::BadResponse) {
            reachability->missed(failure.isServerSilent());
            co_return;
        }
    }
    if (reachability)
        reachability->heard();
}

} // namespace

BackendReachability::BackendReachability(QString baseUrl, std::chrono::milliseconds probeInterval)
    : _baseUrl(std::move(baseUrl))
{
    _probe.setInterval(probeInterval);
    connect(&_probe, &QTimer::timeout, this, &BackendReachability::probe);
}

void BackendReachability::heard()
{
    _probe.stop();
    if (_answers)
        return;
    _answers = true;
    _serverSilent = false;
    emit changed();
}

void BackendReachability::missed(bool serverSilent)
{
    // A running timer is left alone: starting it again would restart its interval, and frequent
    // misses could keep putting the probe off.
    if (!_baseUrl.isEmpty() && !_probe.isActive())
        _probe.start();
    if (!_answers && _serverSilent == serverSilent)
        return;
    _answers = false;
    _serverSilent = serverSilent;
    emit changed();
}

void BackendReachability::probe()
{
    // A probe may take longer than the interval, so ticks that come meanwhile are skipped and
    // probes do not pile up.
    if (_probing)
        return;
    _probing = true;
    QPointer<BackendReachability> self(this);
    runForOwner(
        this,
        [baseUrl = _baseUrl, self]() -> QCoro::Task<> {
            co_await askBackendHealth(baseUrl, self);
            if (self)
                self->_probing = false;
        },
        [this](std::exception_ptr) { _probing = false; });
}
