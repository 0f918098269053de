/*
 * Holds the session as one AuthState and moves it through start-up, sign-in, profile steps,
 * impersonation and sign-out. build() answers with a loading state and restores the stored session
 * in the background. A sign-in or profile operation calls beginOperation(), awaits the repository,
 * then publishes the new state or lets one of the fail helpers record the error.
 * TokenInvalidationManager calls back when a token is refused, and the two impersonation flags
 * decide whether that call acts. The router sees only the summary made by routerSessionOf().
 */
#include "presentation/features/auth/providers/auth_provider.h"

#include "core/errors/app_exception.h"
#include "core/network/token_invalidation_manager.h"
#include "core/router/last_signed_out_email.h"
#include "core/services/facility_scope_cache.h"
#include "core/services/project_facility_preference_cache.h"
#include "core/utils/clock_wait.h"
#include "core/utils/json_io.h"
#include "data/repositories/auth_repository.h"
#include "presentation/common/providers/theme_provider.h"
#include "presentation/features/auth/providers/session_services.h"

#include <QDebug>

#include <qcoro/qcorotimer.h>

using namespace Qt::StringLiterals;

namespace {

// These three limits bound the waits of startSession() alone; the other operations await the
// repository without a limit of their own.
constexpr std::chrono::milliseconds kTokenReadLimit { 4000 };
constexpr std::chrono::milliseconds kUserLimit { 15000 };
constexpr std::chrono::milliseconds kSettingsLimit { 15000 };
constexpr std::chrono::milliseconds kFirstRetryDelay { 1000 };
// Counts the retries after the first try, so a start is tried five times at most.
constexpr int kMaxRetries = 4;

// The slot is a function-local static, made on first use and shared by the whole process. It
// therefore keeps its value when the notifier is built again.
std::optional<UserSettings> &pendingSettingsSlot()
{
    static std::optional<UserSettings> slot;
    return slot;
}

// `failure` must hold an exception, as rethrowing a null pointer is undefined. The application's
// handler comes first so that its message is preferred to what().
QString failureMessage(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &appFailure) {
        return appFailure.message();
    } catch (const std::exception &other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return u"Unknown error"_s;
    }
}

// Each field named by the backend with the first of its messages.
std::optional<QMap<QString, QString>> fieldErrorsOf(const std::exception_ptr &failure)
{
    // The two empty answers differ: nullopt means the failure was no validation failure, an empty
    // map means it was one that named no usable field. failWithFieldErrors() branches on this.
    try {
        std::rethrow_exception(failure);
    } catch (const ValidationException &validation) {
        QMap<QString, QString> fields;
        if (validation.errors() && validation.errors()->is_object()) {
            for (const auto &[field, messages] : validation.errors()->items()) {
                // An empty array has no front() to read, so it is skipped, as is a value that is
                // not an array. For example {"email": ["taken", "short"], "name": []} yields only
                // email with "taken".
                if (messages.is_array() && !messages.empty())
                    fields.insert(
                        QString::fromStdString(field), jsonio::textForm(messages.front()));
            }
        }
        return fields;
    } catch (...) {
        return std::nullopt;
    }
}

// Matches by reference, so an exception of a class derived from `Failure` counts as well.
template <typename Failure> bool isA(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Failure &) {
        return true;
    } catch (...) {
        return false;
    }
}

// A start that failed for a reason that may pass (a slow or unreachable backend) keeps the
// stored session and tries again.
bool isTransientAuthError(const std::exception_ptr &failure)
{
    try {
        // Caught ahead of the general AppException handler, so a refused token is not retried,
        // whatever status code the exception carries.
        std::rethrow_exception(failure);
    } catch (const UnauthorizedException &) {
        return false;
    } catch (const TimeoutError &) {
        return true;
    } catch (const AppException &appFailure) {
        // A failure without a status code is taken as one that may pass, as is a server error: 503
        // is retried, 404 is not.
        return !appFailure.statusCode() || *appFailure.statusCode() >= 500;
    } catch (...) {
        return false;
    }
}

QString statusName(AuthStatus status)
{
    switch (status) {
    case AuthStatus::initial:
        return u"AuthStatus.initial"_s;
    case AuthStatus::loading:
        return u"AuthStatus.loading"_s;
    case AuthStatus::authenticated:
        return u"AuthStatus.authenticated"_s;
    case AuthStatus::unauthenticated:
        return u"AuthStatus.unauthenticated"_s;
    case AuthStatus::error:
        return u"AuthStatus.error"_s;
    }
    // Reached only by a value that matches none of the cases. With no default branch, a compiler
    // can warn when an enumerator is added and not named here.
    return {};
}

// Changes the status and drops the pending steps but keeps the rest, such as a logout reason
// already set. AuthState::signedOut() instead starts from an empty state.
AuthState withUnauthenticated(const AuthState &state)
{
    return state.copyWith({ .status = AuthStatus::unauthenticated,
        .needsUserType = false,
        .needsName = false,
        .needsSettingsConfirmation = false });
}

// The session of a loaded user, as an impersonation or as the user's own.
AuthState withLoadedUser(const AuthState &state, const AuthUserStatus &loaded,
    const std::optional<ImpersonationSession> &impersonation)
{
    AuthState::Changes changes { .status = AuthStatus::authenticated,
        .user = loaded.user,
        .needsUserType = loaded.needsUserType,
        .needsName = loaded.needsName,
        .needsSettingsConfirmation = loaded.needsSettingsConfirmation };
    // With a stored impersonation the loaded user is the person acted for, because the stored
    // token is theirs; the operator's token comes from the impersonation record.
    if (impersonation) {
        changes.isImpersonating = true;
        // The stored name can be empty: startImpersonation() first saves the name it was given and
        // fills in an empty one only after loading the user. The loaded user's name then stands
        // in.
        changes.impersonatedUserName
            = impersonation->userName.isEmpty() ? loaded.user.name : impersonation->userName;
        changes.originalToken = impersonation->adminToken;
    } else {
        // A stale operator token must never be restored over this user's session.
        changes.clearImpersonation = true;
    }
    return state.copyWith(changes);
}

PermissionMap newOwnerPermissions()
{
    return PermissionMap { { u"manage_team"_s, true }, { u"edit_company"_s, true },
        { u"delete_company"_s, true }, { u"view_analytics"_s, true },
        { u"approve_quotes"_s, true } };
}

// The membership a saved company gives: the company's facts, the rest from the membership
// the user had, or an owner's when the user had none.
AuthCompany membershipFrom(const Company &company, const std::optional<AuthCompany> &previous)
{
    // Starting from the previous membership keeps what the company model does not supply, such as
    // the user's role and permissions. A member who renames the company keeps the same role.
    AuthCompany next = previous.value_or(AuthCompany {});
    next.id = company.id;
    next.name = company.name;
    next.tradeName = company.tradeName;
    next.logo = company.logo;
    next.dashboardLogoUrl = company.dashboardLogoUrl;
    next.isVerified = company.isVerified;
    next.showTorvanelBadge = company.showTorvanelBadge;
    next.defaultProjectDeadlineDays = company.defaultProjectDeadlineDays;
    next.businessHours = company.businessHours;
    next.latitude = company.latitude;
    next.longitude = company.longitude;
    next.taxKind = company.taxKind;
    next.country = company.country;
    next.quoteNumberStart = company.quoteNumberStart;
    next.orderNumberStart = company.orderNumberStart;
    next.invoiceNumberStart = company.invoiceNumberStart;
    next.paymentNumberStart = company.paymentNumberStart;
    // An absent list means the company answer said nothing about modules, so the previous
    // membership's list stays.
    if (company.disabledModules)
        next.disabledModules = *company.disabledModules;
    // A user without a membership has just gained a company, so the owner's role and permissions
    // are filled in locally; updateCompanyFromModel() then asks the backend for the user again.
    if (!previous) {
        next.userRole = u"owner"_s;
        next.userPermissions = newOwnerPermissions();
    }
    return next;
}

// A zero-length sleep suspends the coroutine until the event loop runs again, so what follows it
// happens after the caller has finished its current turn.
QCoro::Task<> nextTurn()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

} // namespace

// An empty optional in `changes` means "keep", so a field cannot be emptied by passing nothing.
// The clear flags exist for that; there is none for the user, so the callers that drop the user
// reset it on the returned copy.
AuthState AuthState::copyWith(const Changes &changes) const
{
    AuthState next = *this;
    if (changes.status)
        next.status = *changes.status;
    if (changes.user)
        next.user = changes.user;
    if (changes.errorMessage)
        next.errorMessage = changes.errorMessage;
    if (changes.fieldErrors)
        next.fieldErrors = changes.fieldErrors;
    if (changes.needsUserType)
        next.needsUserType = *changes.needsUserType;
    if (changes.needsName)
        next.needsName = *changes.needsName;
    if (changes.needsSettingsConfirmation)
        next.needsSettingsConfirmation = *changes.needsSettingsConfirmation;
    if (changes.logoutReason)
        next.logoutReason = changes.logoutReason;
    if (changes.isImpersonating)
        next.isImpersonating = *changes.isImpersonating;
    if (changes.impersonatedUserName)
        next.impersonatedUserName = changes.impersonatedUserName;
    if (changes.originalToken)
        next.originalToken = changes.originalToken;
    // The clear flags are applied after the new values and win over them: a change with both an
    // error message and clearErrors ends with no message.
    if (changes.clearErrors) {
        next.errorMessage.reset();
        next.fieldErrors.reset();
    }
    if (changes.clearLogoutReason)
        next.logoutReason.reset();
    if (changes.clearImpersonation) {
        next.isImpersonating = false;
        next.impersonatedUserName.reset();
        next.originalToken.reset();
    }
    return next;
}

AuthState AuthState::starting()
{
    return AuthState { .status = AuthStatus::loading };
}

// A fresh state, so the user, the errors, the logout reason and any impersonation data all go at
// once.
AuthState AuthState::signedOut()
{
    return AuthState { .status = AuthStatus::unauthenticated };
}

void PendingUserSettings::set(std::optional<UserSettings> settings)
{
    pendingSettingsSlot() = std::move(settings);
}

// Leaves the settings in the slot, so repeated calls give the same answer until set() or take()
// changes it.
std::optional<UserSettings> PendingUserSettings::value()
{
    return pendingSettingsSlot();
}

// Empties the slot while returning its content, so the settings are handed out once and a second
// call gets nullopt.
std::optional<UserSettings> PendingUserSettings::take()
{
    return std::exchange(pendingSettingsSlot(), std::nullopt);
}

AuthState AuthNotifier::build()
{
    // Each build gets its own number. A restore begun by build 1 finds that the current number is
    // 2 after a rebuild and stops without publishing its result.
    const quint64 build = ++_build;
    // Registered before the restore starts, so a token refused during start-up already reaches
    // this notifier.
    registerTokenInvalidationCallback();
    // Not awaited: the coroutine runs up to its first suspension, then build() returns the loading
    // state, and the restore goes on from the event loop.
    initializeAuth(build);
    return AuthState::starting();
}

std::shared_ptr<AuthRepository> AuthNotifier::repository()
{
    return read(authRepositoryProvider);
}

// Asked again after waits, because the notifier may have been unmounted or rebuilt while a
// coroutine was suspended.
bool AuthNotifier::isCurrentBuild(quint64 build) const
{
    return mounted() && _build == build;
}

QCoro::Task<> AuthNotifier::initializeAuth(quint64 build)
{
    // A coroutine keeps only the raw `this`, so this shared pointer holds the notifier alive
    // across the suspensions. startSession() needs none of its own while it is awaited from here.
    const auto self = shared_from_this();
    co_await nextTurn(); // the state exists only once build() has returned
    for (int attempt = 0;; ++attempt) {
        if (!isCurrentBuild(build))
            co_return;
        // The exception is carried out of the handler because co_await is not allowed inside a
        // catch block, and the retry has to wait.
        std::exception_ptr failure;
        try {
            co_await startSession(build);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        // Needs both a retry left and a failure that may pass; a refused token goes straight to
        // the signed-out state below.
        if (attempt < kMaxRetries && isTransientAuthError(failure)) {
            qDebug().noquote()
                << u"Auth bootstrap failed (attempt %1) - keeping the session and retrying"_s.arg(
                       attempt + 1);
            // The wait doubles with each attempt: 1000 ms times 1, 2, 4 and 8 for attempts 0 to 3,
            // so 15 seconds in total. A failure of attempt 4 is final. No state is published
            // meanwhile, so the page stays on loading.
            co_await pauseFor(kFirstRetryDelay * (1 << attempt));
            continue;
        }
        // A token refused during the start may already have signed the user out through
        // handleTokenInvalidation(); that state is then left alone.
        if (isCurrentBuild(build) && state().status != AuthStatus::unauthenticated)
            setState(withUnauthenticated(state()));
        co_return;
    }
}

// Makes one attempt to restore the stored session and lets failures pass to initializeAuth(),
// which decides on a retry. The build is checked after waits and before publishing, so an outdated
// attempt cannot overwrite a newer state.
QCoro::Task<> AuthNotifier::startSession(quint64 build)
{
    const auto repo = repository();
    const SessionServices services = read(sessionServicesProvider);
    const bool stored = co_await withTimeout(
        repo->isAuthenticated(), kTokenReadLimit, u"Auth token read timed out"_s);
    if (!isCurrentBuild(build))
        co_return;
    // Having no stored token is a normal result, not a failure: the attempt ends here and is not
    // retried.
    if (!stored) {
        setState(withUnauthenticated(state()));
        co_return;
    }
    const AuthUserStatus loaded = co_await withTimeout(
        repo->getCurrentUser(), kUserLimit, u"Auth initialization timed out"_s);
    // The settings are part of the start: if they cannot be loaded, the whole attempt fails and
    // may be retried. After a login, syncUserSettings() ignores the same failure.
    const UserSettings settings
        = co_await withTimeout(repo->getSettings(), kSettingsLimit, u"Auth settings timed out"_s);
    TokenInvalidationManager::markAuthenticated();
    // Time zones, locale and theme are in place before the authenticated state is published, so
    // what reacts to that state finds them ready.
    co_await services.initializeTimezones();
    co_await services.syncLocale(settings.locale);
    co_await syncThemeFromSettings(settings);
    PendingUserSettings::set(settings);
    const std::optional<ImpersonationSession> impersonation
        = co_await repo->readImpersonationSession();
    if (!isCurrentBuild(build))
        co_return;
    const AuthState next = withLoadedUser(state(), loaded, impersonation);
    setState(next);
    if (impersonation)
        qDebug().noquote() << u"Restored impersonation session for "_s
                + next.impersonatedUserName.value_or(QString());
    else
        ensureNotificationSetupForAuthenticatedUser();
}

// Looks at the stored session once, without the time limits and retries of the start. A missing
// token and a failure both fall through to the signed-out state at the end, so the caller is given
// no error.
QCoro::Task<> AuthNotifier::checkAuthStatus()
{
    const auto self = shared_from_this();
    setState(state().copyWith({ .status = AuthStatus::loading }));
    try {
        const auto repo = repository();
        const bool stored = co_await repo->isAuthenticated();
        if (stored) {
            const AuthUserStatus loaded = co_await repo->getCurrentUser();
            const std::optional<ImpersonationSession> impersonation
                = co_await repo->readImpersonationSession();
            setState(withLoadedUser(state(), loaded, impersonation));
            if (!impersonation)
                co_await ensureNotificationSetupForAuthenticatedUser();
            co_return;
        }
    } catch (...) { }
    if (mounted())
        setState(withUnauthenticated(state()));
}

// Brings the user up to date without showing it: no loading state is set, and a failed request
// leaves the state as it was.
QCoro::Task<> AuthNotifier::refreshUserSilently()
{
    const auto self = shared_from_this();
    if (state().status != AuthStatus::authenticated)
        co_return;
    std::optional<AuthUserStatus> loaded;
    try {
        loaded = co_await repository()->getCurrentUser();
    } catch (...) {
        co_return;
    }
    if (!mounted())
        co_return;
    // The state is read again after the wait. If the user signed out meanwhile, the late answer
    // must not sign them in again.
    const AuthState current = state();
    if (current.status != AuthStatus::authenticated)
        co_return;
    // An unchanged answer publishes nothing, which spares the watchers a needless update.
    if (current.user == loaded->user && current.needsUserType == loaded->needsUserType
        && current.needsName == loaded->needsName
        && current.needsSettingsConfirmation == loaded->needsSettingsConfirmation)
        co_return;
    setState(current.copyWith({ .user = loaded->user,
        .needsUserType = loaded->needsUserType,
        .needsName = loaded->needsName,
        .needsSettingsConfirmation = loaded->needsSettingsConfirmation }));
}

// Ends signed out whatever fails on the way: each group of steps has its own handler, so an
// unreachable backend cannot hold the user in the session.
QCoro::Task<> AuthNotifier::logout()
{
    const auto self = shared_from_this();
    const std::optional<AuthUser> user = state().user;
    // Taken before the state is replaced, since the signed-out state no longer has a user to read
    // the email from.
    LastSignedOutEmail::set(user ? std::optional(user->email) : std::nullopt);
    TokenInvalidationManager::markLoggingOut();
    const SessionServices services = read(sessionServicesProvider);
    try {
        // Comes before the repository's logout, while the session still stands.
        co_await services.removePushToken();
    } catch (...) { }
    try {
        co_await services.removeBadge();
    } catch (...) { }
    try {
        co_await repository()->logout();
    } catch (...) { }
    try {
        co_await FacilityScopeCache::clear();
        co_await ProjectFacilityPreferenceCache::clear();
    } catch (...) { }
    // Reached on every path because the failures above are swallowed; otherwise the manager would
    // stay marked as logging out into the next session.
    TokenInvalidationManager::markLoggingOut(false);
    setState(AuthState::signedOut());
}

// Drops the field errors along with the message but leaves the status, so a state in error stays
// in error.
void AuthNotifier::clearError()
{
    setState(state().copyWith({ .clearErrors = true }));
}

void AuthNotifier::registerTokenInvalidationCallback()
{
    // The manager is used through static calls and may hold the callback longer than the notifier
    // lives. The weak pointer neither keeps the notifier alive nor lets a late call reach a
    // destroyed one.
    TokenInvalidationManager::setOnTokenInvalidated([weak = weak_from_this()] {
        if (const auto notifier = weak.lock(); notifier && notifier->mounted())
            notifier->handleTokenInvalidation();
    });
}

void AuthNotifier::handleTokenInvalidation()
{
    // The impersonation start restores the operator's session itself when its token is refused.
    if (_startingImpersonation)
        return;
    const AuthState current = state();
    // While impersonating, a refused token leads back to the operator's session instead of to a
    // sign-out. If that return is already under way, this call is ignored, because
    // stopImpersonation() handles the refusal itself.
    if (current.isImpersonating && current.originalToken) {
        if (!_stoppingImpersonation)
            stopImpersonation();
        return;
    }
    qDebug().noquote() << u"Token invalidated - logging out user (was: %1)"_s.arg(
        statusName(current.status));
    // Several requests may be refused at about the same time. The first signs the user out and the
    // later ones end here, so the remembered email is not overwritten with nothing.
    if (current.status == AuthStatus::unauthenticated)
        return;
    LastSignedOutEmail::set(current.user ? std::optional(current.user->email) : std::nullopt);
    // Started but not awaited, so the signed-out state below is published in the same turn.
    repository()->clearStoredSession();
    AuthState next = current.copyWith({ .status = AuthStatus::unauthenticated,
        .needsUserType = false,
        .needsName = false,
        .logoutReason = LogoutReason::sessionReplaced,
        .clearErrors = true });
    next.user.reset();
    setState(next);
}

// Applies the backend's locale and theme after a sign-in. Failures are swallowed because missing
// settings must not undo a sign-in that worked; the pending settings are replaced only when all
// the steps before have succeeded.
QCoro::Task<> AuthNotifier::syncUserSettings()
{
    try {
        const SessionServices services = read(sessionServicesProvider);
        const UserSettings settings = co_await repository()->getSettings();
        co_await services.syncLocale(settings.locale);
        co_await syncThemeFromSettings(settings);
        PendingUserSettings::set(settings);
    } catch (...) { }
}

// Takes the settings by value, so the coroutine owns them while it is suspended.
QCoro::Task<> AuthNotifier::syncThemeFromSettings(UserSettings settings)
{
    std::optional<AppThemeMode> mode;
    if (settings.theme == u"light"_s)
        mode = AppThemeMode::Light;
    else if (settings.theme == u"dark"_s)
        mode = AppThemeMode::Dark;
    // A theme other than "light" or "dark" leaves the mode empty and changes nothing; a theme
    // already in use is not set again.
    if (!mode || read(appThemeProvider).mode == *mode)
        co_return;
    const auto theme = ref().notifier(appThemeProvider);
    co_await theme->setThemeMode(*mode);
}

// Called after the backend has accepted a sign-in and before the new user is published, so that
// user-scoped state is invalidated before anything reacts to the new session.
void AuthNotifier::startNewSession()
{
    TokenInvalidationManager::markAuthenticated();
    read(sessionServicesProvider).invalidateUserScope(ref());
}

QCoro::Task<> AuthNotifier::ensureNotificationSetupForAuthenticatedUser()
{
    // The desktop build has no push-messaging client: there is nothing to set up.
    co_return;
}

void AuthNotifier::scheduleNotificationStart()
{
    // The lambda is a coroutine and takes the services as a parameter on purpose: parameters are
    // copied into the coroutine's frame, while captures would die with the temporary lambda at the
    // end of this statement. Nobody awaits the task, so its failures end inside it.
    [](SessionServices services) -> QCoro::Task<> {
        co_await nextTurn(); // after the operation has answered its caller
        try {
            co_await services.initializeNotifications();
        } catch (...) { }
    }(read(sessionServicesProvider));
}

// Moves to loading and keeps the user, so a signed-in user stays in the state while an operation
// runs. Login clears both old field errors and the logout reason; changing a password clears
// neither.
void AuthNotifier::beginOperation(bool clearFieldErrors, bool clearLogoutReason)
{
    AuthState next = state().copyWith({ .status = AuthStatus::loading,
        .clearErrors = clearFieldErrors,
        .clearLogoutReason = clearLogoutReason });
    // The old message goes in every case, even when the field errors are kept, which copyWith()
    // cannot express with its joint clear flag.
    next.errorMessage.reset();
    setState(next);
}

// A validation failure records its message and the map of fields; any other failure goes to
// failPlainly(), which leaves the map untouched.
void AuthNotifier::failWithFieldErrors(std::exception_ptr failure)
{
    if (!mounted())
        return;
    const std::optional<QMap<QString, QString>> fields = fieldErrorsOf(failure);
    if (!fields) {
        failPlainly(failure);
        return;
    }
    setState(state().copyWith({ .status = AuthStatus::error,
        .errorMessage = failureMessage(failure),
        .fieldErrors = fields }));
}

void AuthNotifier::failPlainly(std::exception_ptr failure)
{
    if (mounted())
        setState(state().copyWith(
            { .status = AuthStatus::error, .errorMessage = failureMessage(failure) }));
}

// Used by operations of a signed-in user. beginOperation() had set the status to loading, so it is
// put back to authenticated: a rejected profile change must not end the session.
void AuthNotifier::failWhileSignedIn(std::exception_ptr failure)
{
    if (mounted())
        setState(state().copyWith(
            { .status = AuthStatus::authenticated, .errorMessage = failureMessage(failure) }));
}

// Answers whether the sign-in worked; the reason for a failure is left in the state, with the
// errors of single fields where the backend named them.
QCoro::Task<bool> AuthNotifier::login(QString email, QString password)
{
    const auto self = shared_from_this();
    beginOperation(true, true);
    std::exception_ptr failure;
    try {
        const AuthResponse response = co_await repository()->login(email, password);
        startNewSession();
        // Awaited before the authenticated state is published, so the user's locale and theme are
        // applied first where they can be loaded.
        co_await syncUserSettings();
        setState(state().copyWith({ .status = AuthStatus::authenticated,
            .user = response.user,
            .needsUserType = false }));
        qDebug().noquote() << u"Login successful for "_s + email;
        scheduleNotificationStart();
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (isA<ValidationException>(failure))
        qDebug().noquote() << u"Login validation error: "_s + failureMessage(failure);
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
        // The repository takes the name before the email, the reverse of this method's order. Both
        // are strings, so the compiler would not notice a swap.
        const AuthResponse response
            = co_await repository()->registerUser(name, email, password, passwordConfirmation);
        startNewSession();
        setState(state().copyWith({ .status = AuthStatus::authenticated,
            .user = response.user,
            .needsUserType = false,
            .needsSettingsConfirmation = true }));
        // A new account gets the device's locale instead of settings read from the backend, and
        // this happens after the caller has its answer. As in scheduleNotificationStart(), the
        // services are passed as a parameter so that they live in the coroutine's frame.
        [](SessionServices services) -> QCoro::Task<> {
            co_await nextTurn();
            try {
                // Kept inside the try because at() throws when the device settings hold no locale.
                const QString locale = jsonio::toQString(detectDeviceSettings().at("locale"));
                co_await services.syncLocale(locale);
                co_await services.initializeNotifications();
            } catch (...) { }
        }(read(sessionServicesProvider));
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    failWithFieldErrors(failure);
    co_return false;
}

QCoro::Task<SocialAuthStep> AuthNotifier::socialLogin(QString idToken, QString nonce)
{
    const auto self = shared_from_this();
    beginOperation(true, true);
    std::exception_ptr failure;
    try {
        const SocialAuthResult result = co_await repository()->socialLogin(idToken, nonce);
        startNewSession();
        // While a name or user type is still to be given, neither the settings are synced nor the
        // notifications started. updateUserType() and skipUserType() start the notifications once
        // they succeed.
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
        // Names only the first open step, in the order name, user type, settings. A user who lacks
        // both name and type gets needsName, while the state still carries both flags.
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

QCoro::Task<OAuthCallbackResult> AuthNotifier::startBrowserSignIn()
{
    const auto self = shared_from_this();
    const std::shared_ptr<SocialAuthService> service = read(socialAuthServiceProvider);
    // Set before the browser opens, and any earlier token is dropped, so only the token of this
    // attempt can be completed.
    _browserSignInPending = true;
    _browserSignInToken.reset();
    std::optional<OAuthCallbackResult> result;
    try {
        result = co_await service->startExternalOAuth();
    } catch (...) {
        // An exception ends the attempt and goes on to the caller; the session state is not
        // touched here.
        _browserSignInPending = false;
        throw;
    }
    // On success the sign-in stays pending with its token until completeOAuthLogin() uses it; any
    // other result ends it.
    if (result->isSuccess())
        _browserSignInToken = result->token;
    else
        _browserSignInPending = false;
    const OAuthCallbackResult answer = *result;
    co_return answer;
}

bool AuthNotifier::isBrowserSignInPending() const
{
    return _browserSignInPending;
}

QCoro::Task<> AuthNotifier::completeOAuthLogin(QString token, bool skipPushSync)
{
    const auto self = shared_from_this();
    // Only the token that came back through this run's own browser hand-shake may become the
    // session: a link from outside could otherwise sign the user into someone else's account.
    if (!_browserSignInPending || !_browserSignInToken || *_browserSignInToken != token)
        throw AppException(u"No browser sign-in is waiting for this token."_s);
    // Used up before the first wait, so the same token cannot be completed twice: a second call
    // throws above. A call refused there leaves the session state as it was.
    _browserSignInPending = false;
    _browserSignInToken.reset();
    beginOperation(true, false);
    std::exception_ptr failure;
    try {
        const auto repo = repository();
        // Stored before the user is requested, because the request takes no token and relies on
        // the stored one.
        co_await repo->saveToken(token);
        const AuthUserStatus loaded = co_await repo->getCurrentUser();
        qDebug().noquote() << u"OAuth login completed for "_s + loaded.user.email;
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
    // The error is recorded in the state and then also thrown to the caller, whereas login()
    // reports a failure by returning false.
    failPlainly(failure);
    std::rethrow_exception(failure);
}

// Sets no loading state, and a failure changes only the error message, so the status stays what it
// was before the request.
QCoro::Task<bool> AuthNotifier::forgotPassword(QString email)
{
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        co_await repository()->forgotPassword(email);
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (mounted())
        setState(state().copyWith({ .errorMessage = failureMessage(failure) }));
    co_return false;
}

// Leaves the state alone; a failure reaches the caller as an exception.
QCoro::Task<> AuthNotifier::resetPassword(
    QString email, QString password, QString passwordConfirmation, QString token)
{
    const auto self = shared_from_this();
    co_await repository()->resetPassword(email, password, passwordConfirmation, token);
}

QCoro::Task<bool> AuthNotifier::changePassword(
    QString currentPassword, QString newPassword, QString newPasswordConfirmation)
{
    const auto self = shared_from_this();
    beginOperation(false, false);
    std::exception_ptr failure;
    try {
        co_await repository()->changePassword(
            currentPassword, newPassword, newPasswordConfirmation);
        setState(state().copyWith({ .status = AuthStatus::authenticated }));
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    failWhileSignedIn(failure);
    co_return false;
}

QCoro::Task<bool> AuthNotifier::updateProfile(
    QString name, QString email, std::optional<QString> phone, std::optional<QString> avatar)
{
    const auto self = shared_from_this();
    beginOperation(false, false);
    qDebug().noquote() << u"updateProfile called - Name: "_s + name + u", Email: "_s + email;
    std::exception_ptr failure;
    try {
        const AuthUser user = co_await repository()->updateProfile(name, email, phone, avatar);
        // A saved profile settles the pending name step, so needsName is cleared together with
        // storing the new user.
        setState(state().copyWith(
            { .status = AuthStatus::authenticated, .user = user, .needsName = false }));
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    failWhileSignedIn(failure);
    co_return false;
}

// Stores the chosen type and closes that step. The settings step stays as it was, unlike in
// skipUserType().
QCoro::Task<bool> AuthNotifier::updateUserType(UserType userType)
{
    const auto self = shared_from_this();
    beginOperation(true, false);
    std::exception_ptr failure;
    try {
        const AuthUser user = co_await repository()->updateUserType(userType);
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
        const AuthUser user = co_await repository()->skipUserType();
        // Skipping the type also closes the settings confirmation, so neither step is asked for
        // afterwards.
        setState(state().copyWith({ .status = AuthStatus::authenticated,
            .user = user,
            .needsUserType = false,
            .needsSettingsConfirmation = false }));
        scheduleNotificationStart();
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    failPlainly(failure);
    co_return false;
}

// Changes only the local state; no request is sent.
void AuthNotifier::markSettingsConfirmed()
{
    setState(state().copyWith({ .needsSettingsConfirmation = false }));
}

QCoro::Task<std::optional<DateTime>> AuthNotifier::requestAccountDeletion()
{
    const auto self = shared_from_this();
    beginOperation(false, false);
    try {
        // A failure to remove the push token is ignored so that it cannot stop the deletion
        // request.
        co_await read(sessionServicesProvider).removePushToken();
    } catch (...) { }
    std::exception_ptr failure;
    try {
        const auto repo = repository();
        const DateTime scheduledAt = co_await repo->requestAccountDeletion();
        // The user is loaded again so that the state reflects the scheduled deletion. The status
        // stays authenticated, as the account can still be kept through cancelAccountDeletion().
        const AuthUserStatus loaded = co_await repo->getCurrentUser();
        setState(state().copyWith({ .status = AuthStatus::authenticated, .user = loaded.user }));
        co_return scheduledAt;
    } catch (...) {
        failure = std::current_exception();
    }
    failWhileSignedIn(failure);
    co_return std::nullopt;
}

QCoro::Task<bool> AuthNotifier::cancelAccountDeletion()
{
    const auto self = shared_from_this();
    beginOperation(false, false);
    std::exception_ptr failure;
    try {
        const auto repo = repository();
        co_await repo->cancelAccountDeletion();
        // Loaded again so that the user in the state no longer shows the deletion as scheduled.
        const AuthUserStatus loaded = co_await repo->getCurrentUser();
        setState(state().copyWith({ .status = AuthStatus::authenticated, .user = loaded.user }));
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    failWhileSignedIn(failure);
    co_return false;
}

QCoro::Task<bool> AuthNotifier::startImpersonation(QString token, QString userName)
{
    const auto self = shared_from_this();
    const AuthState before = state();
    // Only an operator may act as someone else, and never from inside another impersonation:
    // the operator's own token would be replaced by the impersonated one.
    if (!before.user || !before.user->isAdmin || before.isImpersonating || _startingImpersonation)
        co_return false;
    const auto repo = repository();
    std::optional<QString> operatorToken;
    try {
        operatorToken = co_await repo->getToken();
    } catch (...) { }
    // Without the operator's token there would be no way back, so the impersonation is not begun.
    // A failed read counts as a missing token.
    if (!operatorToken)
        co_return false;
    // From here on handleTokenInvalidation() ignores refused tokens, and both the failing and the
    // successful path lower the flag again.
    _startingImpersonation = true;
    std::optional<AuthUserStatus> loaded;
    QString name = userName;
    try {
        // The operator's token is stored first, so that no moment leaves only the
        // impersonated token behind.
        co_await repo->saveImpersonationSession(*operatorToken, name);
        co_await repo->saveToken(token);
        loaded = co_await repo->getCurrentUser();
        // With no name given, the record first saved has an empty one; it is saved again once the
        // user is known.
        if (name.isEmpty()) {
            name = loaded->user.name;
            co_await repo->saveImpersonationSession(*operatorToken, name);
        }
    } catch (...) {
        // `loaded` also serves as the sign of success. It is reset because the user may have been
        // loaded before saving the name failed.
        loaded.reset();
    }
    if (!loaded) {
        // Runs while the flag is still up, so a refusal of the impersonated token that arrives now
        // does not sign the operator out.
        co_await restoreOperatorSession(*operatorToken);
        _startingImpersonation = false;
        co_return false;
    }
    _startingImpersonation = false;
    if (!mounted())
        co_return false;
    setState(state().copyWith({ .status = AuthStatus::authenticated,
        .user = loaded->user,
        .isImpersonating = true,
        .impersonatedUserName = name,
        .originalToken = *operatorToken }));
    qDebug().noquote() << u"Impersonating user: "_s + userName;
    co_return true;
}

// Puts the operator's token back first and removes the impersonation record second. If the first
// step fails, the record is kept so that a later start can still find that token.
QCoro::Task<> AuthNotifier::restoreOperatorSession(QString operatorToken)
{
    const auto repo = repository();
    try {
        const std::optional<QString> current = co_await repo->getToken();
        // Writes only when the stored token differs, since the attempt may have failed before the
        // token was replaced. A missing token differs too and is written.
        if (current != operatorToken)
            co_await repo->saveToken(operatorToken);
    } catch (...) {
        co_return; // the stored impersonation still holds the operator's token
    }
    try {
        co_await repo->clearImpersonationSession();
    } catch (...) {
    }
}

QCoro::Task<> AuthNotifier::stopImpersonation()
{
    const auto self = shared_from_this();
    // Copied out of the state, which may change during the waits below.
    const std::optional<QString> operatorToken = state().originalToken;
    if (!operatorToken || _stoppingImpersonation)
        co_return;
    // The state still says impersonating during the waits, so a refused token leads
    // handleTokenInvalidation() to its impersonation branch; the flag stops it from starting a
    // second return there.
    _stoppingImpersonation = true;
    const auto repo = repository();
    std::exception_ptr failure;
    try {
        // The operator's token is in place before the record is removed, so an interruption
        // between the two steps does not lose it.
        co_await repo->saveToken(*operatorToken);
        co_await repo->clearImpersonationSession();
        const AuthUserStatus loaded = co_await repo->getCurrentUser();
        setState(state().copyWith({ .status = AuthStatus::authenticated,
            .user = loaded.user,
            .clearImpersonation = true }));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The sign-in data source reports a refused token without its status; the HTTP layer
        // has then removed it from storage.
        bool refused = isA<UnauthorizedException>(failure);
        if (!refused) {
            try {
                // An empty token store counts as a refusal. If the store cannot be read, the
                // failure is not taken for one.
                refused = !(co_await repo->getToken());
            } catch (...) { }
        }
        if (refused) {
            // Neither token is usable now, so the session ends; a failing logout is ignored
            // because the state below is signed out anyway.
            try {
                co_await repo->logout();
            } catch (...) { }
            if (mounted()) {
                AuthState next = state().copyWith({ .status = AuthStatus::unauthenticated,
                    .logoutReason = LogoutReason::sessionReplaced,
                    .clearErrors = true,
                    .clearImpersonation = true });
                // copyWith() has no way to drop the user, so it is reset on the copy before
                // publishing.
                next.user.reset();
                setState(next);
            }
        } else if (mounted()) {
            setState(state().copyWith({ .clearImpersonation = true }));
        }
    }
    _stoppingImpersonation = false;
}

// Carries a saved company into the signed-in user's membership without waiting for the backend;
// with no user it does nothing.
void AuthNotifier::updateCompanyFromModel(const Company &company)
{
    const AuthState current = state();
    if (!current.user)
        return;
    // Read before the user's company is replaced, since the steps below depend on whether there
    // was one.
    const std::optional<AuthCompany> previous = current.user->company;
    AuthUser user = *current.user;
    user.company = membershipFrom(company, previous);
    if (!previous)
        user.userType = UserType::Fabricator;
    setState(current.copyWith({ .user = user }));
    // The role and permissions of a first membership were filled in locally, so the backend's own
    // version is fetched in the background. An existing membership needs no such request.
    if (!previous)
        refreshUserSilently();
}

// Reduces the session to what routing depends on; error texts and impersonation data are left out.
// Without a user the email is empty and hasCompany and isAdmin are false, because the check of
// `user` comes before each access.
RouterSession routerSessionOf(const AuthState &state)
{
    const std::optional<AuthUser> &user = state.user;
    return RouterSession {
        .status = state.status,
        .hasUser = user.has_value(),
        .email = user ? std::optional(user->email) : std::nullopt,
        .hasCompany = user && user->company.has_value(),
        .isAdmin = user && user->isAdmin,
        .needsUserType = state.needsUserType,
        .needsName = state.needsName,
        .needsSettingsConfirmation = state.needsSettingsConfirmation,
    };
}

void bindRouterSessionToAuth(state::Container &container)
{
    // The override watches the auth state, so the router's summary is computed again whenever that
    // state changes. The explicit std::function gives the lambda the type passed to the override.
    container.overrideWith(routerSessionProvider,
        std::function<RouterSession(state::Ref &)>(
            [](state::Ref &ref) { return routerSessionOf(ref.watch(authProvider)); }));
}
