#pragma once

#include "core/enums/user_type.h"
#include "data/datasources/base_datasource.h"
#include "data/models/identity/auth_response.h"

#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class ApiClient;

/// The signed-in user as `/auth/user` gives it, with the first-run steps still pending.
struct AuthUserStatus {
    AuthUser user;
    bool needsUserType = false;
    bool needsName = false;
    bool needsSettingsConfirmation = false;

    /// Read from the data of `/auth/user`'s reply; `toJson` writes that shape.
    static AuthUserStatus fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

/// What an Apple sign-in gives: the session and the first-run steps still pending.
struct SocialAuthResult {
    AuthResponse authResponse;
    bool needsUserType = false;
    bool needsName = false;
    bool needsSettingsConfirmation = false;
};

/// The language, time zone, currency and measurement system of this device, under the keys
/// `locale`, `timezone`, `currency` and `measurement_unit`.
using DeviceSettingsDetector = std::function<QCoro::Task<QMap<QString, QString>>()>;

/// The requests about the signed-in user's own account. It stores nothing; the repository
/// keeps the token.
class AuthDataSource : public BaseDataSource {
public:
    AuthDataSource(std::shared_ptr<ApiClient> client, DeviceSettingsDetector detect);

    /// The sign-in screens show the backend's own texts for refused credentials, invalid
    /// fields and too many attempts.
    [[nodiscard]] std::exception_ptr mapDioError(const http::Failure &failure) const override;

    QCoro::Task<AuthUserStatus> getCurrentUser();
    /// The user a token other than the session's belongs to, asked with that token.
    QCoro::Task<AuthUser> getUserOfToken(QString token);
    QCoro::Task<Json> getSettings();
    QCoro::Task<Json> updateSettings(Json settings);
    QCoro::Task<AuthResponse> login(QString email, QString password);
    QCoro::Task<AuthResponse> registerUser(
        QString name, QString email, QString password, QString passwordConfirmation);
    QCoro::Task<SocialAuthResult> socialLogin(QString idToken, QString nonce);
    /// Never fails: the local session ends whatever the backend says.
    QCoro::Task<> logout();
    /// Ends the backend session of a token other than the session's; never fails either.
    QCoro::Task<> logoutToken(QString token);
    QCoro::Task<> forgotPassword(QString email);
    QCoro::Task<> resetPassword(
        QString email, QString token, QString password, QString passwordConfirmation);
    QCoro::Task<> changePassword(
        QString currentPassword, QString newPassword, QString newPasswordConfirmation);
    QCoro::Task<AuthUser> updateProfile(
        QString name, QString email, std::optional<QString> phone, std::optional<QString> avatar);
    QCoro::Task<AuthUser> updateUserType(UserType userType);
    QCoro::Task<AuthUser> skipUserType();
    /// The reply's `data` object, empty when there is none.
    QCoro::Task<Json> requestAccountDeletion();
    QCoro::Task<> cancelAccountDeletion();
    /// Asks for a test notification to the signed-in user; the reply's body, an object.
    QCoro::Task<Json> sendTestPush();

private:
    QCoro::Task<AuthResponse> loginRequest(QString email, QString password);

    std::shared_ptr<ApiClient> _client;
    DeviceSettingsDetector _detect;
};
