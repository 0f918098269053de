/*
 * Filters server failures by a per-run limit and a repeat window before they reach the listener.
 */
#include "core/network/unexpected_error_manager.h"

#include "core/utils/time/app_clock.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kRepeatWindowMs = 60'000;

} // namespace

QString errorKey(const UnexpectedErrorContext &failure)
{
    return failure.method + u':' + failure.path + u':' + QString::number(failure.statusCode);
}

UnexpectedErrorManager::UnexpectedErrorManager(std::shared_ptr<const AppClock> clock)
    : _clock(std::move(clock))
{ }

void UnexpectedErrorManager::setOnUnexpectedError(Callback callback)
{
    _onUnexpectedError = std::move(callback);
}

void UnexpectedErrorManager::notify(const UnexpectedErrorContext &context)
{
    // Without a listener nothing is counted or remembered.
    if (!_onUnexpectedError || _handedOn >= kMaxEventsPerRun)
        return;
    const QString key = errorKey(context);
    const QDateTime now = _clock->now();
    // A dropped repeat does not extend the window: the same failure at 0 s, 30 s and 60 s is
    // relayed at 0 s and 60 s.
    if (key == _lastKey && _lastAt.msecsTo(now) < kRepeatWindowMs)
        return;
    _lastKey = key;
    _lastAt = now;
    ++_handedOn;
    const Callback callback = _onUnexpectedError;
    callback(context);
}
