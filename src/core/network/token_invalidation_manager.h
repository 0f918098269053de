#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppClock;

/// The bearer token in use and the one place that ends a session whose token the server rejected.
class TokenInvalidationManager {
public:
    /// `clock` times the grace period after a sign-in.
    explicit TokenInvalidationManager(std::shared_ptr<const AppClock> clock);

    [[nodiscard]] std::optional<QString> currentToken() const { return _token; }
    [[nodiscard]] std::optional<QString> currentUserId() const { return _userId; }
    [[nodiscard]] std::optional<QDateTime> authenticatedAt() const { return _authenticatedAt; }
    [[nodiscard]] bool loggingOut() const { return _loggingOut; }

    /// Caches both; without a token the user id is forgotten too.
    void setToken(std::optional<QString> token, std::optional<QString> userId);
    void clearToken();
    /// A sign-in or a session restore has just finished: 401 answers are ignored for a moment.
    void markAuthenticated();
    /// The user's own logout runs while this is true.
    void markLoggingOut(bool loggingOut = true);
    [[nodiscard]] bool isInGracePeriod() const;

    /// Ends the session unless the user is logging out or has just signed in; `expired` says
    /// that the server refused the token as past its session's limits.
    void notifyInvalidation(bool expired = false);
    /// Whether the last token refused was refused as expired, rather than ended elsewhere.
    [[nodiscard]] bool refusedAsExpired() const { return _refusedAsExpired; }
    /// What ends the session; empty removes it.
    void setOnTokenInvalidated(std::function<void()> callback);

private:
    std::shared_ptr<const AppClock> _clock;
    std::optional<QString> _token;
    std::optional<QString> _userId;
    std::optional<QDateTime> _authenticatedAt;
    bool _loggingOut = false;
    bool _refusedAsExpired = false;
    std::function<void()> _onTokenInvalidated;
};
