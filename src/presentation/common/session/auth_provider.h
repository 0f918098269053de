#pragma once

#include "core/enums/user_type.h"
#include "core/services/social_auth_service.h"
#include "core/utils/time/date_time.h"
#include "presentation/common/session/auth_state.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

class AuthRepository;
struct AuthUserStatus;
struct Company;
struct UserSettings;

/// Where an Apple sign-in leaves the user, so that the login screen knows where to go.
enum class SocialAuthStep {
    authenticated,
    needsUserType,
    needsName,
    needsSettingsConfirmation,
    error
};

/// The one session of the application: who is signed in, the pending first-run steps, the last
/// failure of a sign-in or account operation and an operator's impersonation.
class AuthNotifier final : public state::Notifier<AuthState>,
                           public std::enable_shared_from_this<AuthNotifier> {
public:
    /// The money written goes back to no company's country with the session.
    ~AuthNotifier() override;
    AuthState build() override;

    QCoro::Task<> checkAuthStatus();
    /// Asks the backend again at once while the start waits for it to answer.
    void retryStart();
    QCoro::Task<> refreshUserSilently();
    /// Reloads the user with the current permissions like `refreshUserSilently`, but a failed
    /// read reaches the caller; the user stays signed in either way.
    QCoro::Task<> reloadUser();
    QCoro::Task<> logout();
    void clearError();

    QCoro::Task<bool> login(QString email, QString password);
    /// `register` is a reserved word in C++.
    QCoro::Task<bool> registerUser(
        QString email, QString name, QString password, QString passwordConfirmation);
    QCoro::Task<SocialAuthStep> socialLogin(QString idToken, QString nonce);

    /// Opens the backend's Google sign-in in the browser and waits for its return. A token that
    /// comes back this way is the only one `completeOAuthLogin` accepts; failures of the
    /// hand-shake reach the caller.
    QCoro::Task<OAuthCallbackResult> startBrowserSignIn();
    /// True from the start of a browser sign-in until its token has been adopted or the
    /// hand-shake failed; the callback screen refuses to sign in otherwise.
    [[nodiscard]] bool isBrowserSignInPending() const;
    /// Adopts the token of the browser sign-in this run started; any other token is refused with
    /// an `AppException`. Failures reach the caller.
    QCoro::Task<> completeOAuthLogin(QString token, bool skipPushSync = false);
    /// Links the browser sign-in's account to the signed-in user: its token is adopted only
    /// when it belongs to that user. The token of anyone else is signed out at the backend and
    /// the answer is false, the session as it was. Failures reach the caller.
    QCoro::Task<bool> completeAccountLink(QString token);

    QCoro::Task<bool> forgotPassword(QString email);
    /// Failures reach the caller.
    QCoro::Task<> resetPassword(
        QString email, QString password, QString passwordConfirmation, QString token);
    /// A refused change throws its failure; the user stays signed in.
    QCoro::Task<> changePassword(
        QString currentPassword, QString newPassword, QString newPasswordConfirmation);
    /// A refused change throws its failure; the user stays signed in as before.
    QCoro::Task<> updateProfile(
        QString name, QString email, std::optional<QString> phone, std::optional<QString> avatar);
    QCoro::Task<bool> updateUserType(UserType userType);
    QCoro::Task<bool> skipUserType();
    void markSettingsConfirmed();
    /// When the account will be deleted. A refused request throws its failure.
    QCoro::Task<DateTime> requestAccountDeletion();
    /// A refused cancellation throws its failure.
    QCoro::Task<> cancelAccountDeletion();

    /// Refused (false) unless the signed-in user is an operator of the service.
    QCoro::Task<bool> startImpersonation(QString token, QString userName);
    QCoro::Task<> stopImpersonation();
    void updateCompanyFromModel(const Company &company);

private:
    /// Every state the session takes on; the signed-in company's country goes to the money
    /// written everywhere.
    void setState(AuthState next);
    [[nodiscard]] std::shared_ptr<AuthRepository> repository();
    [[nodiscard]] bool isCurrentBuild(quint64 build) const;
    void adoptReloadedUser(const AuthUserStatus &loaded);

    QCoro::Task<> initializeAuth(quint64 build);
    QCoro::Task<> startSession(quint64 build);
    QCoro::Task<> openKeptSession(quint64 build);
    QCoro::Task<> waitToRetry(std::chrono::milliseconds delay, quint64 build);
    void registerTokenInvalidationCallback();
    void handleTokenInvalidation();
    QCoro::Task<> syncUserSettings();
    QCoro::Task<> syncThemeFromSettings(UserSettings settings);
    void startNewSession();
    QCoro::Task<> ensureNotificationSetupForAuthenticatedUser();
    void scheduleNotificationStart();
    QCoro::Task<> restoreOperatorSession(QString operatorToken);
    /// The impersonated token was refused (its hour is over): the operator's session comes
    /// back and the user-scoped state is dropped.
    QCoro::Task<> endRefusedImpersonation();

    void beginOperation(bool clearFieldErrors, bool clearLogoutReason);
    void failWithFieldErrors(std::exception_ptr failure);
    void failPlainly(std::exception_ptr failure);
    /// A refused operation of a signed-in user: the session is as it was, the failure goes on.
    void settleSignedIn();

    quint64 _build = 0;
    bool _stoppingImpersonation = false;
    bool _startingImpersonation = false;
    bool _browserSignInPending = false;
    bool _retryAsked = false;
    /// The session runs as kept, with the settings kept, until the backend answers.
    bool _runsKept = false;
    std::optional<QString> _browserSignInToken;
};

inline const auto authProvider = state::notifierProvider<AuthNotifier>(state::Lifetime::KeepAlive);
