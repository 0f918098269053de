#include "core/network/token_invalidation_manager.h"

#include "core/utils/app_clock.h"

namespace {

constexpr qint64 kGracePeriodMs = 5000;

struct TokenState {
    std::optional<QString> token;
    std::optional<QString> userId;
    std::optional<QDateTime> authenticatedAt;
    bool loggingOut = false;
    std::function<void()> onTokenInvalidated;
};

TokenState &tokenState()
{
    static TokenState state;
    return state;
}

} // namespace

std::optional<QString> TokenInvalidationManager::currentToken()
{
    return tokenState().token;
}

std::optional<QString> TokenInvalidationManager::currentUserId()
{
    return tokenState().userId;
}

std::optional<QDateTime> TokenInvalidationManager::authenticatedAt()
{
    return tokenState().authenticatedAt;
}

bool TokenInvalidationManager::loggingOut()
{
    return tokenState().loggingOut;
}

void TokenInvalidationManager::setToken(std::optional<QString> token, std::optional<QString> userId)
{
    TokenState &state = tokenState();
    state.userId = token ? std::move(userId) : std::nullopt;
    state.token = std::move(token);
}

void TokenInvalidationManager::clearToken()
{
    setToken(std::nullopt, std::nullopt);
}

void TokenInvalidationManager::markAuthenticated()
{
    tokenState().authenticatedAt = AppClock::now();
}

void TokenInvalidationManager::markLoggingOut(bool loggingOut)
{
    tokenState().loggingOut = loggingOut;
}

bool TokenInvalidationManager::isInGracePeriod()
{
    const std::optional<QDateTime> &at = tokenState().authenticatedAt;
    return at && at->msecsTo(AppClock::now()) < kGracePeriodMs;
}

void TokenInvalidationManager::notifyInvalidation()
{
    if (tokenState().loggingOut || isInGracePeriod())
        return;
    clearToken();
    // A copy: the callback may replace itself while it runs.
    const std::function<void()> callback = tokenState().onTokenInvalidated;
    if (callback)
        callback();
}

void TokenInvalidationManager::setOnTokenInvalidated(std::function<void()> callback)
{
    tokenState().onTokenInvalidated = std::move(callback);
}

void TokenInvalidationManager::reset()
{
    tokenState() = TokenState {};
}
