/*
 * Carries out the account operations: signing in, registering, the browser hand-shake, password
 * and profile changes and account deletion. Most set the state to loading with beginOperation(),
 * wait for the repository and then publish the outcome as a new state. Sign-in and user type
 * operations mostly report failure through an error state and their return value, while changes to
 * a signed-in account go back to authenticated and rethrow. A browser sign-in takes two calls:
 * startBrowserSignIn() stores the token, and completeOAuthLogin() or completeAccountLink() accepts
 * that token only.
 */
#include "presentation/common/session/auth_provider.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/social_auth_service_provider.h"
#include "core/tasks/next_turn.h"
#include "core/utils/locale_detector.h"
#include "data/repositories/identity/auth_repository.h"
#include "presentation/common/session/auth_failures.h"
#include "presentation/common/session/session_services.h"

#include <QDebug>

using namespace Qt::StringLiterals;

// The new state is published last, after the old user's scope was dropped and the settings were
// synced, so listeners that see `authenticated` find both done. A failed settings sync does not
// fail the login, because syncUserSettings() logs its own errors.
QCoro::Task<bool> AuthNotifier::login(QString email, QString password)
{
    // Keeps the notifier alive across the waits. Alive does not mean still mounted, which is why
    // the failure helpers check mounted() before they set a state.
    const auto self = shared_from_this();
    // The first flag clears old field errors, the second the reason for the last logout. The error
    // message is cleared whatever the flags are.
    beginOperation(true, true);
    std::exception_ptr failure;
    try {
        const auto authRepository = repository();
        auto pending = authRepository->login(email, password);
        const AuthResponse response = co_await std::move(pending);
        startNewSession();
        co_await syncUserSettings();
        setState(state().copyWith({ .status = AuthStatus::authenticated,
            .user = response.user,
            .needsUserType = false }));
        qDebug().noquote() << u"Login successful"_s;
        scheduleNotificationStart();
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (isA<ValidationException>(failure))
        qDebug().noquote() << u"Login validation error: "_s + describeFailure(failure);
    // A ValidationException fills the errors per field; any other failure leaves just a general
    // message.
    failWithFieldErrors(failure);
    co_return false;
}

QCoro::Task<bool> AuthNotifier::registerUser(
    QString email, QString name, QString password, QString passwordConfirmation)
{
    const auto self = shared_from_this();
    beginOperation(true, false);
    std::exception_ptr failure;
    try {
        const auto authRepository = repository();
        // The repository takes the name before the email, the other way round from this method.
        // Both are strings, so the compiler would not notice a swap.
        auto pending = authRepository->registerUser(name, email, password, passwordConfirmation);
        const AuthResponse response = co_await std::move(pending);
        startNewSession();
        setState(state().copyWith({ .status = AuthStatus::authenticated,
            .user = response.user,
            .needsUserType = false,
            .needsSettingsConfirmation = true }));
        // Runs on its own after the caller has its answer, and so catches its own failures. The
        // services come in as parameters, not captures: parameters are copied into the coroutine's
        // frame, while captures would vanish with the temporary lambda at the first suspension.
        [](SessionServices services, std::shared_ptr<LocaleDetector> detector) -> QCoro::Task<> {
            co_await nextTurn();
            try {
                const QString locale = detector->detectLocaleCode();
                co_await services.syncLocale(locale);
                co_await services.initializeNotifications();
            } catch (...) {
                logIgnoredFailure(u"[Auth] register: the new user's locale and notifications"_s,
                    std::current_exception());
            }
        }(read(sessionServicesProvider), read(localeDetectorProvider));
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    failWithFieldErrors(failure);
    co_return false;
}

// Answers with the first step still open, in the order name, user type, settings. If both name and
// user type are missing, the answer is needsName, but the state carries both flags.
QCoro::Task<SocialAuthStep> AuthNotifier::socialLogin(QString idToken, QString nonce)
{
    const auto self = shared_from_this();
    beginOperation(true, true);
    std::exception_ptr failure;
    try {
        const auto authRepository = repository();
        auto pending = authRepository->socialLogin(idToken, nonce);
        const SocialAuthResult result = co_await std::move(pending);
        startNewSession();
        // Settings to confirm do not count as pending here. With just that flag set, the settings
        // are synced and notifications start at once; with a name or user type missing, both are
        // left out.
        const bool stepsPending = result.needsUserType || result.needsName;
        if (!stepsPending)
            co_await syncUserSettings();
        setState(state().copyWith({ .status = AuthStatus::authenticated,
            .user = result.authResponse.user,
            .needsUserType = result.needsUserType,
            .needsName = result.needsName,
            .needsSettingsConfirmation = result.needsSettingsConfirmation }));
        if (!stepsPending)
            scheduleNotificationStart();
        if (result.needsName)
            co_return SocialAuthStep::needsName;
        if (result.needsUserType)
            co_return SocialAuthStep::needsUserType;
        if (result.needsSettingsConfirmation)
            co_return SocialAuthStep::needsSettingsConfirmation;
        co_return SocialAuthStep::authenticated;
    } catch (...) {
        failure = std::current_exception();
    }
    failWithFieldErrors(failure);
    co_return SocialAuthStep::error;
}

// Leaves the auth state alone and only records the hand-shake. After a success the pending flag
// and the token both stay set until one of the completing methods uses them; after a failure or an
// exception neither is left.
QCoro::Task<OAuthCallbackResult> AuthNotifier::startBrowserSignIn()
{
    const auto self = shared_from_this();
    const std::shared_ptr<SocialAuthService> service = read(socialAuthServiceProvider);
    _browserSignInPending = true;
    // Drops the token of an earlier hand-shake, so that it can no longer be completed once a new
    // one has begun.
    _browserSignInToken.reset();
    std::optional<OAuthCallbackResult> result;
    try {
        result = co_await service->startExternalOAuth();
    } catch (...) {
        _browserSignInPending = false;
        throw;
    }
    if (result->isSuccess())
        _browserSignInToken = result->token;
    else
        _browserSignInPending = false;
    const OAuthCallbackResult answer = *result;
    co_return answer;
}

// Stays true after startBrowserSignIn() has returned a token, until that token is used up.
bool AuthNotifier::isBrowserSignInPending() const
{
    return _browserSignInPending;
}

// A refused token throws before beginOperation(), so the current state is untouched. A later
// failure both sets the error state and reaches the caller as an exception, unlike in login(),
// which just answers false.
QCoro::Task<> AuthNotifier::completeOAuthLogin(QString token, bool skipPushSync)
{
    const auto self = shared_from_this();
    // Only the token that came back through this run's own browser hand-shake may become the
    // session: a link from outside could otherwise sign the user into someone else's account.
    if (!_browserSignInPending || !_browserSignInToken || *_browserSignInToken != token)
        throw AppException(u"No browser sign-in is waiting for this token."_s);
    // Cleared before the first wait, so a token works once: a second call with it throws, even
    // while the first is still running.
    _browserSignInPending = false;
    _browserSignInToken.reset();
    beginOperation(true, false);
    std::exception_ptr failure;
    try {
        const auto repo = repository();
        // Stored first, because getCurrentUser() is given no token and asks for the user of the
        // stored session.
        co_await repo->saveToken(token);
        const AuthUserStatus loaded = co_await repo->getCurrentUser();
        qDebug().noquote() << u"OAuth login completed"_s;
        startNewSession();
        const bool stepsPending = loaded.needsUserType || loaded.needsName;
        if (!stepsPending)
            co_await syncUserSettings();
        setState(state().copyWith({ .status = AuthStatus::authenticated,
            .user = loaded.user,
            .needsUserType = loaded.needsUserType,
            .needsName = loaded.needsName,
            .needsSettingsConfirmation = loaded.needsSettingsConfirmation }));
        if (!skipPushSync && !stepsPending)
            scheduleNotificationStart();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    failPlainly(failure);
    std::rethrow_exception(failure);
}

// Adopts the token only if it belongs to the user already signed in. With account A signed in, a
// token of A completes the login and gives true; a token of B is logged out and gives false, and A
// stays signed in.
QCoro::Task<bool> AuthNotifier::completeAccountLink(QString token)
{
    const auto self = shared_from_this();
    if (!_browserSignInPending || !_browserSignInToken || *_browserSignInToken != token)
        throw AppException(u"No browser sign-in is waiting for this token."_s);
    // Taken before the wait, so the comparison is with the user who was signed in when the link
    // was completed.
    const std::optional<AuthUser> signedIn = state().user;
    const auto repo = repository();
    std::optional<AuthUser> owner;
    try {
        // The token is passed along instead of being saved, so the stored session is not replaced
        // before its owner is known.
        owner = co_await repo->getUserOfToken(token);
    } catch (...) {
        _browserSignInPending = false;
        _browserSignInToken.reset();
        throw;
    }
    // With nobody signed in there is no account to link to, and the token is turned away like one
    // of another account.
    if (!signedIn || owner->id != signedIn->id) {
        // Another account came back from the browser: its session ends, ours stays.
        _browserSignInPending = false;
        _browserSignInToken.reset();
        co_await repo->logoutToken(token);
        co_return false;
    }
    // The pending flag and the token are deliberately still set here: completeOAuthLogin() checks
    // them again and clears them itself.
    co_await completeOAuthLogin(token);
    co_return true;
}

// Does not go through loading: the status stays as it is, and a failure adds just an error message
// to the state.
QCoro::Task<bool> AuthNotifier::forgotPassword(QString email)
{
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        const auto authRepository = repository();
        auto pending = authRepository->forgotPassword(email);
        co_await std::move(pending);
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (mounted())
        setState(state().copyWith({ .errorMessage = friendlyErrorMessage(failure) }));
    co_return false;
}

// Leaves the state alone and catches nothing, so a failure goes straight to the caller.
QCoro::Task<> AuthNotifier::resetPassword(
    QString email, QString password, QString passwordConfirmation, QString token)
{
    const auto self = shared_from_this();
    const auto authRepository = repository();
    auto pending = authRepository->resetPassword(email, password, passwordConfirmation, token);
    co_await std::move(pending);
}

QCoro::Task<> AuthNotifier::changePassword(
    QString currentPassword, QString newPassword, QString newPasswordConfirmation)
{
    const auto self = shared_from_this();
    beginOperation(false, false);
    try {
        const auto authRepository = repository();
        auto pending
            = authRepository->changePassword(currentPassword, newPassword, newPasswordConfirmation);
        co_await std::move(pending);
    } catch (...) {
        // The user is still signed in after a refused change. Without this the state would stay at
        // loading, since the exception skips the setState() below.
        settleSignedIn();
        throw;
    }
    setState(state().copyWith({ .status = AuthStatus::authenticated }));
}

QCoro::Task<> AuthNotifier::updateProfile(
    QString name, QString email, std::optional<QString> phone, std::optional<QString> avatar)
{
    const auto self = shared_from_this();
    beginOperation(false, false);
    qDebug().noquote() << u"updateProfile called"_s;
    std::optional<AuthUser> user;
    try {
        const auto authRepository = repository();
        auto pending = authRepository->updateProfile(name, email, phone, avatar);
        user = co_await std::move(pending);
    } catch (...) {
        settleSignedIn();
        throw;
    }
    // A stored profile has a name, so that step is done. `user` holds a value here because the
    // handler above rethrows.
    setState(state().copyWith(
        { .status = AuthStatus::authenticated, .user = *user, .needsName = false }));
}

// Settles the user type step that socialLogin() or completeOAuthLogin() left open, and starts the
// notifications they held back. Settings still to be confirmed stay so, whereas skipUserType()
// clears that flag too.
QCoro::Task<bool> AuthNotifier::updateUserType(UserType userType)
{
    const auto self = shared_from_this();
    beginOperation(true, false);
    std::exception_ptr failure;
    try {
        const auto authRepository = repository();
        auto pending = authRepository->updateUserType(userType);
        const AuthUser user = co_await std::move(pending);
        setState(state().copyWith(
            { .status = AuthStatus::authenticated, .user = user, .needsUserType = false }));
        scheduleNotificationStart();
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    failWithFieldErrors(failure);
    co_return false;
}

QCoro::Task<bool> AuthNotifier::skipUserType()
{
    const auto self = shared_from_this();
    beginOperation(true, false);
    std::exception_ptr failure;
    try {
        const auto authRepository = repository();
        auto pending = authRepository->skipUserType();
        const AuthUser user = co_await std::move(pending);
        setState(state().copyWith({ .status = AuthStatus::authenticated,
            .user = user,
            .needsUserType = false,
            .needsSettingsConfirmation = false }));
        scheduleNotificationStart();
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    // No input was sent that the backend could reject by field, so a general message is enough.
    failPlainly(failure);
    co_return false;
}

// The state changes at once, and storing the confirmation runs in the background. If storing
// fails, it is logged and the state keeps the change.
void AuthNotifier::markSettingsConfirmed()
{
    setState(state().copyWith({ .needsSettingsConfirmation = false }));
    // A start without the backend opens the kept user, who has nothing left to confirm.
    [](std::shared_ptr<AuthRepository> repo) -> QCoro::Task<> {
        try {
            co_await repo->keepSettingsConfirmed();
        } catch (...) {
            logIgnoredFailure(u"[Auth] keeping the confirmed settings"_s, std::current_exception());
        }
    }(repository());
}

// The user stays signed in: after the request the user is loaded again and published as
// authenticated, and the caller gets the time the backend returned.
QCoro::Task<DateTime> AuthNotifier::requestAccountDeletion()
{
    const auto self = shared_from_this();
    beginOperation(false, false);
    try {
        const SessionServices services = read(sessionServicesProvider);
        auto pending = services.removePushToken();
        co_await std::move(pending);
    } catch (...) {
        // The deletion is asked for all the same.
        logIgnoredFailure(
            u"[Auth] account deletion: removing the push token"_s, std::current_exception());
    }
    std::optional<DateTime> scheduledAt;
    std::optional<AuthUserStatus> loaded;
    try {
        const auto repo = repository();
        scheduledAt = co_await repo->requestAccountDeletion();
        loaded = co_await repo->getCurrentUser();
    } catch (...) {
        settleSignedIn();
        throw;
    }
    // Takes over just the user; the flags for open steps in `loaded` are not applied.
    setState(state().copyWith({ .status = AuthStatus::authenticated, .user = loaded->user }));
    const DateTime answer = *scheduledAt;
    co_return answer;
}

QCoro::Task<> AuthNotifier::cancelAccountDeletion()
{
    const auto self = shared_from_this();
    beginOperation(false, false);
    std::optional<AuthUserStatus> loaded;
    try {
        const auto repo = repository();
        co_await repo->cancelAccountDeletion();
        // Read again after the cancellation, so the published user reflects it. Both calls share
        // one handler: if either fails, the state returns to authenticated with the user it had,
        // and the caller gets the exception.
        loaded = co_await repo->getCurrentUser();
    } catch (...) {
        settleSignedIn();
        throw;
    }
    setState(state().copyWith({ .status = AuthStatus::authenticated, .user = loaded->user }));
}
