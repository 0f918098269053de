#pragma once

#include "plugins/plugin.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>

enum class AppleIdScope { Email, FullName };

/// What the platform's Sign in with Apple hands back.
struct AppleIdCredential {
    std::optional<QString> identityToken;
    std::optional<QString> authorizationCode;
};

/// The platform refused the authorisation; `code` says why ("canceled", "unknown", ...).
class AppleAuthorizationFailure : public std::runtime_error {
public:
    AppleAuthorizationFailure(QString code, const std::string &message)
        : std::runtime_error(message)
        , _code(std::move(code))
    { }

    [[nodiscard]] const QString &code() const { return _code; }

private:
    QString _code;
};

/// The credential exchange itself failed (a closed window, a cancelled prompt, ...).
class AppleCredentialsFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The platform's Sign in with Apple, registered under `plugins::names::kAppleSignIn` where the
/// platform has it.
class AppleSignInPlugin : public plugins::Plugin {
    Q_OBJECT

public:
    using plugins::Plugin::Plugin;

    /// Asks the user; throws `AppleAuthorizationFailure` or `AppleCredentialsFailure`.
    virtual QCoro::Task<AppleIdCredential> getAppleIdCredential(
        QList<AppleIdScope> scopes, QString nonce)
        = 0;
};
