/*
 * Runs position sharing as coroutines around `_sharing` and `_lastSend`. startSharing checks the
 * permission, starts the timer and sends once; each tick then runs heartbeat, which calls
 * sendPosition when the last send is old enough. stopHere clears the local state for both
 * stopSharing, which logs a backend failure, and withdraw, which lets it through. The object may
 * be destroyed or sharing stopped during a co_await, so the code after one checks `self` or works
 * on local copies.
 */
#include "presentation/features/location_tracking/providers/location_tracker.h"

#include "core/errors/error_messages.h"
#include "core/network/position_header_cache.h"
#include "core/services/os_permissions.h"
#include "core/services/position_source.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/debug_log.h"
#include "core/utils/time/app_clock.h"
#include "data/models/team/device_position.h"

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::seconds kTrackerTick { 30 };
constexpr qint64 kFreshSendMs = 30'000;
constexpr std::chrono::seconds kTrackerFixLimit { 10 };

QString trackerFailureText(const std::exception_ptr &failure)
{
    return friendlyErrorMessage(failure);
}

} // namespace

std::optional<double> sentHeading(std::optional<double> reported)
{
    // NaN, infinities and negative numbers such as -1 become none, while 0 passes as a real
    // heading.
    if (!reported || !std::isfinite(*reported) || *reported < 0)
        return std::nullopt;
    return reported;
}

LocationTracker::LocationTracker(Sources sources, QObject *parent)
    : QObject(parent)
    , _sources(std::move(sources))
    , _tick(new QTimer(this))
{
    _tick->setInterval(kTrackerTick);
    connect(_tick, &QTimer::timeout, this,
        [this] { runForOwner(this, [this] { return heartbeat(); }); });
}

void LocationTracker::setSharing(bool sharing)
{
    if (sharing == _sharing)
        return;
    _sharing = sharing;
    emit sharingChanged(sharing);
}

QCoro::Task<> LocationTracker::startSharing()
{
    if (_sharing)
        co_return;
    QPointer<LocationTracker> self(this);
    const auto permissions = _sources.permissions;
    LocationPermission permission = LocationPermission::denied;
    try {
        permission = co_await permissions->checkLocationPermission();
    } catch (const std::exception &) {
        // A check that throws becomes an ordinary answer, so grantsLocation decides this case too.
        permission = LocationPermission::unableToDetermine;
    }
    if (!self)
        co_return;
    if (!grantsLocation(permission)) {
        debugLog(u"📍 Location permission not granted, sharing not started"_s);
        co_return;
    }
    // Must come before the first send, because sendPosition drops its fix while `_sharing` is
    // false.
    setSharing(true);
    _tick->start();
    co_await sendPosition();
    if (self)
        debugLog(u"📍 Location sharing started (app-wide)"_s);
}

QCoro::Task<> LocationTracker::heartbeat()
{
    if (!_sharing)
        co_return;
    // After a send at 12:00:00 a tick at 12:00:29 is skipped and one at 12:00:30 sends; with no
    // send recorded the tick sends at once.
    if (_lastSend && _lastSend->msecsTo(_sources.clock->now()) < kFreshSendMs)
        co_return;
    co_await sendPosition();
}

QCoro::Task<> LocationTracker::sendPosition()
{
    QPointer<LocationTracker> self(this);
    // The copy holds the shared services and functions for the whole coroutine, even if the
    // tracker goes away during a wait.
    const Sources sources = _sources;
    std::optional<PositionFix> fix;
    try {
        fix = co_await sources.positions->currentPosition(kTrackerFixLimit);
    } catch (...) {
        // `_lastSend` stays as it was, so a failed fix does not delay the next tick's attempt.
        debugLog(u"📍 Error fetching current position: "_s
            + trackerFailureText(std::current_exception()));
        co_return;
    }
    // Sharing may have been stopped or withdrawn while the position was on its way.
    if (!self || !_sharing)
        co_return;
    // Checked after the fix arrives, since the user may have signed out meanwhile; this ends
    // sharing altogether and does not just skip one send.
    if (!sources.signedIn()) {
        co_await stopSharing();
        co_return;
    }
    // Stamped before the request, so a send that fails also counts for the 30-second rule and is
    // not repeated at once.
    _lastSend = sources.clock->now();
    sources.headers->setPosition(HeaderPosition { fix->latitude, fix->longitude, fix->accuracy });
    try {
        auto sending = sources.sendPosition(DevicePosition { .latitude = fix->latitude,
            .longitude = fix->longitude,
            .accuracy = fix->accuracy,
            .speed = fix->speed,
            .heading = sentHeading(fix->heading) });
        co_await std::move(sending);
        // Where the user is stays out of the log.
        debugLog(u"📍 Location sent"_s);
    } catch (...) {
        debugLog(u"📍 Error sending location: "_s + trackerFailureText(std::current_exception()));
    }
}

QCoro::Task<> LocationTracker::stopSharing()
{
    if (!_sharing)
        co_return;
    // The local stop comes before the backend call, so ticks and a fix still on its way already
    // find sharing off while the call runs.
    stopHere();
    QPointer<LocationTracker> self(this);
    const auto stop = _sources.stopSharing;
    try {
        auto stopping = stop();
        co_await std::move(stopping);
    } catch (...) {
        debugLog(u"📍 Error stopping location sharing: "_s
            + trackerFailureText(std::current_exception()));
    }
    debugLog(u"📍 Location sharing stopped"_s);
}

void LocationTracker::stopHere()
{
    // Works when nothing is being shared too: setSharing emits only on a change, and the header
    // position is cleared either way.
    _tick->stop();
    setSharing(false);
    _lastSend.reset();
    _sources.headers->setPosition(std::nullopt);
}

QCoro::Task<> LocationTracker::withdraw()
{
    stopHere();
    auto stopping = _sources.stopSharing();
    co_await std::move(stopping);
    debugLog(u"📍 Location sharing withdrawn"_s);
}
