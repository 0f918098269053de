#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

/// The bearer token in use and the one place that ends a session whose token the server rejected.
class TokenInvalidationManager {
public:
    [[nodiscard]] static std::optional<QString> currentToken();
    [[nodiscard]] static std::optional<QString> currentUserId();
    [[nodiscard]] static std::optional<QDateTime> authenticatedAt();
    [[nodiscard]] static bool loggingOut();

    /// Caches both; without a token the user id is forgotten too.
    static void setToken(std::optional<QString> token, std::optional<QString> userId);
    static void clearToken();
    /// A sign-in or a session restore has just finished: 401 answers are ignored for a moment.
    static void markAuthenticated();
    /// The user's own logout runs while this is true.
    static void markLoggingOut(bool loggingOut = true);
    [[nodiscard]] static bool isInGracePeriod();

    /// Ends the session unless the user is logging out or has just signed in.
    static void notifyInvalidation();
    /// What ends the session; empty removes it.
    static void setOnTokenInvalidated(std::function<void()> callback);

    /// Back to the state at process start (tests).
    static void reset();
};
