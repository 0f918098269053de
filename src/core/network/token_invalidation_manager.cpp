/*
 * Keeps the token and its user id in step and reports a rejected token to one listener. Rejections
 * are ignored during a logout and shortly after markAuthenticated.
 */
#include "core/network/token_invalidation_manager.h"

#include "core/utils/time/app_clock.h"

namespace {

constexpr qint64 kGracePeriodMs = 5000;

} // namespace

TokenInvalidationManager::TokenInvalidationManager(std::shared_ptr<const AppClock> clock)
    : _clock(std::move(clock))
{ }

void TokenInvalidationManager::setToken(std::optional<QString> token, std::optional<QString> userId)
{
    // The token is tested here before the next line moves it away.
    _userId = token ? std::move(userId) : std::nullopt;
    _token = std::move(token);
}

void TokenInvalidationManager::clearToken()
{
    setToken(std::nullopt, std::nullopt);
}

void TokenInvalidationManager::markAuthenticated()
{
    _authenticatedAt = _clock->now();
}

void TokenInvalidationManager::markLoggingOut(bool loggingOut)
{
    _loggingOut = loggingOut;
}

bool TokenInvalidationManager::isInGracePeriod() const
{
    // The end is exclusive: 4999 ms after the mark is inside the period, 5000 ms is not.
    return _authenticatedAt && _authenticatedAt->msecsTo(_clock->now()) < kGracePeriodMs;
}

void TokenInvalidationManager::notifyInvalidation(bool expired)
{
    if (_loggingOut || isInGracePeriod())
        return;
    // The reason is stored and the token cleared before the callback runs, so the listener sees
    // the final state.
    _refusedAsExpired = expired;
    clearToken();
    // A copy: the callback may replace itself while it runs.
    const std::function<void()> callback = _onTokenInvalidated;
    if (callback)
        callback();
}

void TokenInvalidationManager::setOnTokenInvalidated(std::function<void()> callback)
{
    _onTokenInvalidated = std::move(callback);
}
