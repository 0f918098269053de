/*
 * Turns moments of activity into windows of whole seconds. Activity opens a session or extends it,
 * and a cut measures from the window's start to the last activity, so idle time after that is not
 * counted.
 */
#include "presentation/common/layout/design_time_meter.h"

#include <QUuid>

namespace {

constexpr qint64 kMeterMicrosPerSecond = 1'000'000;

} // namespace

DesignTimeMeter::DesignTimeMeter(QString projectId, QString userId, IdMaker newId)
    : _projectId(std::move(projectId))
    , _userId(std::move(userId))
    , _newId(std::move(newId))
{ }

std::optional<DesignTimeWindow> DesignTimeMeter::touch(const DateTime &now)
{
    std::optional<DesignTimeWindow> closed;
    const qint64 gap = now.microsecondsSinceEpoch() - _lastActivity.microsecondsSinceEpoch();
    // A gap of exactly the limit still continues the session. The old window is cut before the
    // last activity moves to now, which keeps the gap out of it.
    if (_sessionId && gap > kIdleLimitSeconds * kMeterMicrosPerSecond)
        closed = cut(true);
    if (!_sessionId) {
        _sessionId = _newId();
        _windowStart = now;
    }
    _lastActivity = now;
    return closed;
}

std::optional<DesignTimeWindow> DesignTimeMeter::cut(bool close)
{
    if (!_sessionId)
        return std::nullopt;
    const qint64 counted
        = _lastActivity.microsecondsSinceEpoch() - _windowStart.microsecondsSinceEpoch();
    // A clock set back gives a negative span, which counts as zero.
    const qint64 seconds = counted > 0 ? counted / kMeterMicrosPerSecond : 0;
    std::optional<DesignTimeWindow> window;
    if (seconds >= 1) {
        window = DesignTimeWindow { .projectId = _projectId,
            .userId = _userId,
            .clientSessionId = *_sessionId,
            .startedAt = _windowStart.toUtc(),
            .seconds = seconds };
        // With 12.7 s counted, the window gets 12 and the start moves on by 12, leaving 0.7 s for
        // the next cut.
        _windowStart = DateTime::fromMicrosecondsSinceEpoch(
            _windowStart.microsecondsSinceEpoch() + seconds * kMeterMicrosPerSecond, true);
    }
    if (close)
        _sessionId.reset();
    return window;
}

QString newSessionId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
