/*
 * Answers the auth repository's calls from memory, so that session tests can stage sign-ins,
 * refusals and delays. Each overridden operation first awaits step(), which counts the call, parks
 * it while its name is in `held` and throws `failure` if its name is in `failing`; the stored
 * session and the user table are touched only after that. The token under `auth_token` ties the
 * parts together: login, registration and saveToken write it, and the current user is looked up by
 * it. Tests steer the fake through its public fields, which they fill before starting an
 * operation.
 */
#pragma once

#include "data/repositories/identity/auth_repository.h"

#include "core/errors/app_exception.h"
#include "core/network/token_invalidation_manager.h"
#include "core/storage/secure_storage_service.h"
#include "support/record_with.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <qcoro/qcorotimer.h>

#include <functional>
#include <memory>

namespace authtest {

inline AuthUser userNamed(const QString &id, const QString &name, bool isAdmin = false)
{
    return testsupport::recordWith<AuthUser>([&](AuthUser &user) {
        user.id = id;
        user.name = name;
        user.email = name.toLower() + QStringLiteral("@example.com");
        user.isAdmin = isAdmin;
    });
}

/// The repository's contract over an in-memory store and a table of users by token. A step
/// named in `failing` throws `failure`; a step named in `held` waits until released.
class FakeAuthRepository final : public AuthRepository {
public:
    /// Hands the stored session to `tokens` as the real repository does.
    explicit FakeAuthRepository(std::shared_ptr<TokenInvalidationManager> tokens)
        : AuthRepository(nullptr, std::make_shared<SecureStorageService>(), tokens)
        , _tokens(std::move(tokens))
    { }
    ~FakeAuthRepository() override { *_gate = Gate::Gone; }

    // The session by storage key; a key that is absent reads as nullopt, so a test signs a user in
    // by inserting `auth_token` here.
    QHash<QString, QString> stored;
    // A token with no entry here counts as refused by getCurrentUser and getUserOfToken.
    QHash<QString, AuthUserStatus> usersByToken;
    /// The user kept with the stored session.
    std::optional<AuthUserStatus> kept;
    // The tokens whose backend sessions were ended apart from the stored one.
    QStringList loggedOutTokens;
    UserSettings settings;
    // Holds the names passed to step(). They equal the method names except for registerUser, whose
    // step is "register".
    QSet<QString> failing;
    // Kept as an exception_ptr so that a test can put an exception of another type here; all
    // failing steps share it.
    std::exception_ptr failure
        = std::make_exception_ptr(AppException(QStringLiteral("Server down"), 500));
    QSet<QString> held;
    QHash<QString, int> calls;
    std::optional<AuthResponse> loginReply;
    std::optional<SocialAuthResult> socialReply;
    /// Runs when a token is refused, as the HTTP layer reports a refused token.
    std::function<void()> onRefusedToken;

    // Lets go of every held step at once. Each one notices at its next poll, up to about 5 ms
    // later, and not inside this call.
    void release() { held.clear(); }

    QCoro::Task<bool> isAuthenticated() override
    {
        co_await step(QStringLiteral("isAuthenticated"));
        // Runs with or without a session: with an empty store the manager is given nullopt for
        // both values.
        _tokens->setToken(value("auth_token"), value("user_id"));
        co_return stored.contains(QStringLiteral("auth_token"));
    }
    QCoro::Task<std::optional<QString>> getToken() override
    {
        co_await step(QStringLiteral("getToken"));
        co_return value("auth_token");
    }
    QCoro::Task<> saveToken(QString token) override
    {
        co_await step(QStringLiteral("saveToken"));
        stored.insert(QStringLiteral("auth_token"), token);
        // The new token may belong to another user, so the old id must not stay beside it; the
        // next isAuthenticated then hands over the token with no user id.
        stored.remove(QStringLiteral("user_id"));
    }
    QCoro::Task<> clearStoredSession() override
    {
        co_await step(QStringLiteral("clearStoredSession"));
        stored.clear();
        kept.reset();
    }
    QCoro::Task<std::optional<AuthUserStatus>> readKeptUser() override
    {
        co_await step(QStringLiteral("readKeptUser"));
        const std::optional<AuthUserStatus> copy = kept;
        co_return copy;
    }
    QCoro::Task<> saveImpersonationSession(QString adminToken, QString userName) override
    {
        co_await step(QStringLiteral("saveImpersonationSession"));
        stored.insert(QStringLiteral("impersonation_admin_token"), adminToken);
        stored.insert(QStringLiteral("impersonation_user_name"), userName);
    }
    QCoro::Task<std::optional<ImpersonationSession>> readImpersonationSession() override
    {
        co_await step(QStringLiteral("readImpersonationSession"));
        const auto token = value("impersonation_admin_token");
        // An empty admin token counts as no impersonation, just like an absent one. A missing user
        // name does not: it reads as an empty string.
        if (!token || token->isEmpty())
            co_return std::nullopt;
        co_return ImpersonationSession { *token,
            value("impersonation_user_name").value_or(QString()) };
    }
    QCoro::Task<> clearImpersonationSession() override
    {
        co_await step(QStringLiteral("clearImpersonationSession"));
        stored.remove(QStringLiteral("impersonation_admin_token"));
        stored.remove(QStringLiteral("impersonation_user_name"));
    }
    QCoro::Task<AuthResponse> login(QString, QString) override
    {
        co_await step(QStringLiteral("login"));
        // A test must set `loginReply` first, as it is dereferenced unchecked. The credentials are
        // ignored, and the reply's user is not added to `usersByToken`, so a later getCurrentUser
        // needs its own entry for this token.
        const AuthResponse reply = *loginReply;
        stored.insert(QStringLiteral("auth_token"), reply.token);
        co_return reply;
    }
    QCoro::Task<AuthResponse> registerUser(QString, QString, QString, QString) override
    {
        co_await step(QStringLiteral("register"));
        const AuthResponse reply = *loginReply;
        stored.insert(QStringLiteral("auth_token"), reply.token);
        co_return reply;
    }
    QCoro::Task<SocialAuthResult> socialLogin(QString, QString) override
    {
        co_await step(QStringLiteral("socialLogin"));
        // `socialReply` must be set beforehand. Unlike login, this leaves `stored` alone, so the
        // caller has to save any token itself.
        const SocialAuthResult reply = *socialReply;
        co_return reply;
    }
    QCoro::Task<AuthUserStatus> getCurrentUser() override
    {
        co_await step(QStringLiteral("getCurrentUser"));
        const auto token = value("auth_token");
        if (!token || !usersByToken.contains(*token)) {
            // The callback runs before the throw, so whatever it changes is in place when the
            // caller sees the exception.
            if (onRefusedToken)
                onRefusedToken();
            throw UnauthorizedException();
        }
        const AuthUserStatus status = usersByToken.value(*token);
        co_return status;
    }
    QCoro::Task<AuthUser> getUserOfToken(QString token) override
    {
        co_await step(QStringLiteral("getUserOfToken"));
        // Checks the token it is given, not the stored one, and a refusal here does not run
        // `onRefusedToken`.
        if (!usersByToken.contains(token))
            throw UnauthorizedException();
        co_return usersByToken.value(token).user;
    }
    QCoro::Task<> logoutToken(QString token) override
    {
        co_await step(QStringLiteral("logoutToken"));
        loggedOutTokens.append(token);
    }
    QCoro::Task<UserSettings> getSettings() override
    {
        co_await step(QStringLiteral("getSettings"));
        const UserSettings copy = settings;
        co_return copy;
    }
    QCoro::Task<AuthUser> updateUserType(UserType type) override
    {
        co_await step(QStringLiteral("updateUserType"));
        // Only the returned copy carries the new type; `usersByToken` keeps the old one, which the
        // next getCurrentUser returns.
        co_return currentUser().copyWith([type](AuthUser &u) { u.userType = type; });
    }
    QCoro::Task<AuthUser> skipUserType() override
    {
        co_await step(QStringLiteral("skipUserType"));
        co_return currentUser();
    }
    QCoro::Task<AuthUser> updateProfile(
        QString name, QString, std::optional<QString>, std::optional<QString>) override
    {
        co_await step(QStringLiteral("updateProfile"));
        co_return currentUser().copyWith([name](AuthUser &u) { u.name = name; });
    }
    QCoro::Task<> logout() override
    {
        // A failing step must not keep the session alive: the exception is put aside, the store is
        // emptied, and only then does the caller get the error.
        std::exception_ptr thrown;
        try {
            co_await step(QStringLiteral("logout"));
        } catch (...) {
            thrown = std::current_exception();
        }
        stored.clear();
        if (thrown)
            std::rethrow_exception(thrown);
    }

private:
    enum class Gate { Open, Gone };

    std::optional<QString> value(const char *key) const
    {
        const auto found = stored.constFind(QString::fromLatin1(key));
        return found == stored.constEnd() ? std::nullopt : std::optional(*found);
    }
    AuthUser currentUser() const
    {
        // Never refuses: an unknown or absent token gives the user of a default-constructed
        // status.
        return usersByToken.value(value("auth_token").value_or(QString())).user;
    }
    // Takes the name by value, since the coroutine still needs it after a suspension. The call is
    // counted before any waiting, so a test can watch `calls` to learn that a held step has begun.
    // `failing` is looked at last, so a name added there while the step is held still makes it
    // throw on release.
    QCoro::Task<> step(QString name)
    {
        const auto gate = _gate;
        ++calls[name];
        while (held.contains(name)) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
            if (*gate == Gate::Gone)
                co_return;
        }
        if (failing.contains(name))
            std::rethrow_exception(failure);
    }

    std::shared_ptr<TokenInvalidationManager> _tokens;
    std::shared_ptr<Gate> _gate = std::make_shared<Gate>(Gate::Open);
};

} // namespace authtest
