#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <stdexcept>

class AppleSignInPlugin;

namespace plugins {
class Registry;
class UrlLauncher;
} // namespace plugins

/// What the browser sign-in brings back from the backend.
struct OAuthCallbackResult {
    std::optional<QString> token;
    std::optional<QString> userId;
    std::optional<QString> name;
    std::optional<QString> error;

    [[nodiscard]] bool isSuccess() const { return token && !token->isEmpty() && !error; }
};

/// What Sign in with Apple hands to the sign-in screens.
struct SocialAuthCredential {
    QString provider;
    QString idToken;
    std::optional<QString> accessToken;
    QString nonce; // the raw one; Apple saw only its hash
};

/// A sign-in hand-shake failed; the message is meant for the user.
class SocialAuthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nobody came back from the browser in time.
class OAuthTimeoutError : public SocialAuthError {
public:
    using SocialAuthError::SocialAuthError;
};

/// 32 characters from the 64 of [0-9A-Za-z-._] without "W", each drawn by the system's
/// cryptographically secure generator.
QString generateNonce();
/// SHA-256 of the text's UTF-8 bytes, as 64 lower-case hexadecimal digits.
QString sha256Hex(const QString &text);

/// The sign-in hand-shakes that need the platform: Google through the system browser and a
/// loopback listener, and Sign in with Apple.
class SocialAuthService {
public:
    static constexpr std::chrono::milliseconds kCallbackTimeout = std::chrono::minutes(5);

    explicit SocialAuthService(const plugins::Registry *registry,
        std::chrono::milliseconds callbackTimeout = kCallbackTimeout);

    /// Opens the backend's Google sign-in page in the browser and waits for its return. Throws
    /// `OAuthTimeoutError` when nobody returns in time and `SocialAuthError` when the page
    /// cannot be opened.
    QCoro::Task<OAuthCallbackResult> startExternalOAuth();

    /// Asked of the platform once; the answer is kept.
    bool isAppleSignInAvailable();
    /// Nothing when the user cancels.
    QCoro::Task<std::optional<SocialAuthCredential>> signInWithApple();

private:
    [[nodiscard]] plugins::UrlLauncher *urlLauncher() const;
    [[nodiscard]] AppleSignInPlugin *appleSignIn() const;

    const plugins::Registry *_registry;
    std::chrono::milliseconds _callbackTimeout;
    std::optional<bool> _appleAvailable;
};
