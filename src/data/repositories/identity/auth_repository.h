#pragma once

#include "core/utils/time/date_time.h"
#include "data/datasources/identity/auth_datasource.h"
#include "data/models/identity/user_settings.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class SecureStorageService;
class TokenInvalidationManager;

/// An operator's own session, set aside while the operator acts as another user.
struct ImpersonationSession {
    QString adminToken;
    QString userName;

    bool operator==(const ImpersonationSession &) const = default;
};

/// The session's entry to the backend and the keeper of the stored session. Virtual so that
/// the session's tests can stand in for the backend.
class AuthRepository {
public:
    /// Keeps the session in `storage` and hands its token to `tokens`.
    AuthRepository(std::shared_ptr<AuthDataSource> dataSource,
        std::shared_ptr<SecureStorageService> storage,
        std::shared_ptr<TokenInvalidationManager> tokens);
    virtual ~AuthRepository() = default;
    AuthRepository(const AuthRepository &) = delete;
    AuthRepository &operator=(const AuthRepository &) = delete;

    /// Also hands the stored token and user id to the token cache.
    virtual QCoro::Task<bool> isAuthenticated();
    virtual QCoro::Task<std::optional<QString>> getToken();
    /// Stores the token of a session whose user is not known yet.
    virtual QCoro::Task<> saveToken(QString token);
    virtual QCoro::Task<> clearStoredSession();
    /// The user the backend last gave for the stored session, kept beside its token so that a
    /// start without an answer from the backend opens as that user; none when nothing readable
    /// was kept.
    virtual QCoro::Task<std::optional<AuthUserStatus>> readKeptUser();
    /// The user's settings as last read or saved for the stored session, kept with it so that a
    /// start without an answer from the backend runs in the user's language, zone and units;
    /// none when nothing readable was kept.
    virtual QCoro::Task<std::optional<UserSettings>> readKeptSettings();
    /// The kept user no longer has settings to confirm: they were confirmed.
    virtual QCoro::Task<> keepSettingsConfirmed();

    virtual QCoro::Task<> saveImpersonationSession(QString adminToken, QString userName);
    virtual QCoro::Task<std::optional<ImpersonationSession>> readImpersonationSession();
    virtual QCoro::Task<> clearImpersonationSession();

    virtual QCoro::Task<AuthResponse> login(QString email, QString password);
    virtual QCoro::Task<AuthResponse> registerUser(
        QString name, QString email, QString password, QString passwordConfirmation);
    virtual QCoro::Task<SocialAuthResult> socialLogin(QString idToken, QString nonce);
    virtual QCoro::Task<> forgotPassword(QString email);
    virtual QCoro::Task<> resetPassword(
        QString email, QString password, QString passwordConfirmation, QString token);
    virtual QCoro::Task<> changePassword(
        QString currentPassword, QString newPassword, QString newPasswordConfirmation);
    virtual QCoro::Task<AuthUserStatus> getCurrentUser();
    /// The user a token from a browser hand-shake belongs to; the stored session is untouched.
    virtual QCoro::Task<AuthUser> getUserOfToken(QString token);
    /// Ends a token's backend session without touching the stored one; never fails.
    virtual QCoro::Task<> logoutToken(QString token);
    virtual QCoro::Task<AuthUser> updateProfile(
        QString name, QString email, std::optional<QString> phone, std::optional<QString> avatar);
    virtual QCoro::Task<AuthUser> updateUserType(UserType userType);
    virtual QCoro::Task<AuthUser> skipUserType();
    virtual QCoro::Task<UserSettings> getSettings();
    virtual QCoro::Task<nlohmann::ordered_json> updateSettingsRaw(nlohmann::ordered_json settings);
    virtual QCoro::Task<DateTime> requestAccountDeletion();
    virtual QCoro::Task<> cancelAccountDeletion();
    /// The stored session is gone afterwards, whatever the backend answered.
    virtual QCoro::Task<> logout();

private:
    /// `user`: the session's user, kept with its token; none forgets any user kept before.
    QCoro::Task<> storeSession(QString token, std::optional<AuthUserStatus> user);
    /// Never fails: a user that could not be kept is only not there at the next start.
    QCoro::Task<> keepUser(std::optional<AuthUserStatus> user);
    /// Never fails, as `keepUser`.
    QCoro::Task<> keepSettings(UserSettings settings);
    QCoro::Task<> clearToken();

    std::shared_ptr<AuthDataSource> _dataSource;
    std::shared_ptr<SecureStorageService> _storage;
    std::shared_ptr<TokenInvalidationManager> _tokens;
};
