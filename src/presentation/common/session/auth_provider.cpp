#include "presentation/common/session/auth_provider.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/network/backend_reachability.h"
#include "core/network/facility_scope_cache.h"
#include "core/network/token_invalidation_manager.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/last_signed_out_email.h"
#include "core/storage/project_facility_preference_cache.h"
#include "core/tasks/clock_wait.h"
#include "core/tasks/next_turn.h"
#include "core/utils/json/json_io.h"
#include "core/utils/numbers/money_region.h"
#include "data/repositories/identity/auth_repository.h"
#include "data/repositories/identity/auth_repository_provider.h"
#include "presentation/common/phone/phone_countries.h"
#include "presentation/common/providers/theme_provider.h"
#include "presentation/common/session/auth_failures.h"
#include "presentation/common/session/pending_user_settings.h"
#include "presentation/common/session/session_services.h"
#include "presentation/common/settings/user_settings_provider.h"

#include <QDebug>

#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds kTokenReadLimit { 4000 };
constexpr std::chrono::milliseconds kUserLimit { 15000 };
constexpr std::chrono::milliseconds kSettingsLimit { 15000 };
constexpr std::chrono::milliseconds kFirstRetryDelay { 1000 };
constexpr std::chrono::milliseconds kLongestRetryDelay { 30000 };
// How often a wait to retry looks at the clock, the retry button and the backend's return.
constexpr std::chrono::milliseconds kRetryLook { 20 };

// Each field named by the backend with the first of its messages.
std::optional<QMap<QString, QString>> fieldErrorsOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ValidationException &validation) {
        QMap<QString, QString> fields;
        if (validation.errors() && validation.errors()->is_object()) {
            for (const auto &[field, messages] : validation.errors()->items()) {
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

// A start that failed for a reason that may pass (a slow, failing or unreachable backend) keeps
// the stored session and tries again until the backend answers.
bool isTransientAuthError(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const UnauthorizedException &) {
        return false;
    } catch (const TimeoutError &) {
        return true;
    } catch (const AppException &appFailure) {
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
    return {};
}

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
        .needsSettingsConfirmation = loaded.needsSettingsConfirmation,
        .waitingForServer = false };
    if (impersonation) {
        changes.isImpersonating = true;
        changes.impersonatedUserName
            = impersonation->userName.isEmpty() ? loaded.user.name : impersonation->userName;
        changes.originalToken = impersonation->adminToken;
    } else {
        // A stale operator token must never be restored over this user's session.
        changes.clearImpersonation = true;
    }
    return state.copyWith(changes);
}

// Not waited for: the user is signed out at once, whatever becomes of the stored session.
QCoro::Task<> clearStoredSessionOf(std::shared_ptr<AuthRepository> repository)
{
    try {
        QCoro::Task<> clearing = repository->clearStoredSession();
        co_await std::move(clearing);
    } catch (...) {
        logIgnoredFailure(
            u"[Auth] token invalidated: clearing the stored session"_s, std::current_exception());
    }
}

} // namespace

AuthNotifier::~AuthNotifier()
{
    moneyregion::setCountry({});
}

AuthState AuthNotifier::build()
{
    const quint64 build = ++_build;
    moneyregion::setCountry({});
    registerTokenInvalidationCallback();
    initializeAuth(build);
    return AuthState::starting();
}

void AuthNotifier::setState(AuthState next)
{
    const AuthCompany *company = next.user && next.user->company ? &*next.user->company : nullptr;
    moneyregion::setCountry(
        company ? isoCountryCode(company->country).value_or(QString()) : QString());
    state::Notifier<AuthState>::setState(std::move(next));
}

std::shared_ptr<AuthRepository> AuthNotifier::repository()
{
    return read(authRepositoryProvider);
}

bool AuthNotifier::isCurrentBuild(quint64 build) const
{
    return mounted() && _build == build;
}

QCoro::Task<> AuthNotifier::initializeAuth(quint64 build)
{
    const auto self = shared_from_this();
    co_await nextTurn(); // the state exists only once build() has returned
    for (int attempt = 0;; ++attempt) {
        if (!isCurrentBuild(build))
            co_return;
        std::exception_ptr failure;
        try {
            co_await startSession(build);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!isTransientAuthError(failure)) {
            // The stored session is given up: the user signs in again.
            logIgnoredFailure(u"[Auth] starting the stored session"_s, failure);
            if (isCurrentBuild(build) && state().status != AuthStatus::unauthenticated) {
                AuthState next = withUnauthenticated(
                    state().copyWith({ .waitingForServer = false, .clearImpersonation = true }));
                next.user.reset();
                setState(next);
            }
            co_return;
        }
        qDebug().noquote()
            << u"Auth bootstrap failed (attempt %1) - keeping the session and retrying"_s.arg(
                   attempt + 1);
        if (attempt == 0)
            co_await openKeptSession(build);
        co_await waitToRetry(
            std::min(kFirstRetryDelay * (1 << std::min(attempt, 5)), kLongestRetryDelay), build);
    }
}

// Without an answer from the backend the stored session opens as the user kept with it, to be
// confirmed once the backend answers; with no user kept the start waits, the session kept.
QCoro::Task<> AuthNotifier::openKeptSession(quint64 build)
{
    const auto repo = repository();
    const SessionServices services = read(sessionServicesProvider);
    const auto clock = read(appClockProvider);
    std::optional<AuthUserStatus> kept;
    std::optional<ImpersonationSession> impersonation;
    std::optional<UserSettings> settings;
    try {
        auto reading = withTimeout(
            repo->readKeptUser(), kTokenReadLimit, u"Kept user read timed out"_s, clock);
        kept = co_await std::move(reading);
        if (kept) {
            impersonation = co_await repo->readImpersonationSession();
            settings = co_await repo->readKeptSettings();
        }
    } catch (...) {
        logIgnoredFailure(u"[Auth] reading the kept session"_s, std::current_exception());
        kept.reset();
    }
    if (!isCurrentBuild(build))
        co_return;
    if (!kept) {
        setState(state().copyWith({ .waitingForServer = true }));
        co_return;
    }
    co_await services.initializeTimezones();
    if (!isCurrentBuild(build))
        co_return;
    // The day goes on in the user's own language, zone and units, as last heard.
    if (settings) {
        co_await services.syncLocale(settings->locale);
        if (!isCurrentBuild(build))
            co_return;
        co_await syncThemeFromSettings(*settings);
        read(pendingUserSettingsProvider)->set(*settings);
    }
    // Nothing kept is asked to be confirmed again: confirming needs the backend, which is away.
    AuthUserStatus opened = *kept;
    opened.needsSettingsConfirmation = false;
    _runsKept = true;
    setState(withLoadedUser(state(), opened, impersonation));
    qDebug().noquote() << u"Opened the kept session until the backend answers"_s;
}

// The wait ends early when the user asks to try again (also while the last try ran) or the
// backend, silent when the wait began, is heard again.
QCoro::Task<> AuthNotifier::waitToRetry(std::chrono::milliseconds delay, quint64 build)
{
    const auto clock = read(appClockProvider);
    const std::shared_ptr<BackendReachability> backend = read(backendReachabilityProvider);
    const bool answeredBefore = backend->answers();
    const QDateTime deadline = clockwait::deadlineAfter(delay, *clock);
    while (isCurrentBuild(build) && !_retryAsked && !clockwait::passed(deadline, *clock)
        && (answeredBefore || !backend->answers())) {
        auto looking = QCoro::sleepFor(kRetryLook);
        co_await std::move(looking);
    }
    if (isCurrentBuild(build))
        _retryAsked = false;
}

void AuthNotifier::retryStart()
{
    _retryAsked = true;
}

QCoro::Task<> AuthNotifier::startSession(quint64 build)
{
    const auto repo = repository();
    const SessionServices services = read(sessionServicesProvider);
    const auto tokens = read(tokenInvalidationManagerProvider);
    const auto pendingSettings = read(pendingUserSettingsProvider);
    const auto clock = read(appClockProvider);
    auto limited = withTimeout(
        repo->isAuthenticated(), kTokenReadLimit, u"Auth token read timed out"_s, clock);
    const bool stored = co_await std::move(limited);
    if (!isCurrentBuild(build))
        co_return;
    if (!stored) {
        setState(withUnauthenticated(state()));
        co_return;
    }
    auto limited2 = withTimeout(
        repo->getCurrentUser(), kUserLimit, u"Auth initialization timed out"_s, clock);
    const AuthUserStatus loaded = co_await std::move(limited2);
    auto limited3
        = withTimeout(repo->getSettings(), kSettingsLimit, u"Auth settings timed out"_s, clock);
    const UserSettings settings = co_await std::move(limited3);
    // The services reach into the container that built them: after each wait, it may be gone.
    if (!isCurrentBuild(build))
        co_return;
    tokens->markAuthenticated();
    co_await services.initializeTimezones();
    if (!isCurrentBuild(build))
        co_return;
    co_await services.syncLocale(settings.locale);
    if (!isCurrentBuild(build))
        co_return;
    co_await syncThemeFromSettings(settings);
    pendingSettings->set(settings);
    // Kept: a session that ran as kept takes the backend's settings now; they may have been
    // changed elsewhere while the server was away, which no change notice of ours tells.
    const bool ranKept = std::exchange(_runsKept, false);
    if (ranKept)
        invalidate(userSettingsProvider);
    const std::optional<ImpersonationSession> impersonation
        = co_await repo->readImpersonationSession();
    if (!isCurrentBuild(build))
        co_return;
    // The day that went on from what was kept is not broken off by the server's return: the
    // preferences it asks to confirm are asked on the next start.
    AuthUserStatus adopted = loaded;
    if (ranKept)
        adopted.needsSettingsConfirmation = false;
    const AuthState next = withLoadedUser(state(), adopted, impersonation);
    setState(next);
    if (impersonation)
        qDebug().noquote() << u"Restored an impersonation session"_s;
    else
        co_await ensureNotificationSetupForAuthenticatedUser();
}

QCoro::Task<> AuthNotifier::checkAuthStatus()
{
    const auto self = shared_from_this();
    const AuthStatus before = state().status;
    setState(state().copyWith({ .status = AuthStatus::loading }));
    std::exception_ptr failure;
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
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && isTransientAuthError(failure)) {
        // An unreachable or failing backend says nothing about the session: it stays as it
        // was, and the caller tells the user, unless the token is gone from storage meanwhile.
        bool stillStored = false;
        try {
            const auto authRepository = repository();
            auto reading = authRepository->getToken();
            stillStored = (co_await std::move(reading)).has_value();
        } catch (...) {
            logIgnoredFailure(u"[Auth] checking the session: reading the stored token"_s,
                std::current_exception());
        }
        if (stillStored) {
            if (mounted())
                setState(state().copyWith({ .status = before }));
            std::rethrow_exception(failure);
        }
    }
    if (failure)
        logIgnoredFailure(u"[Auth] checking the session"_s, failure);
    if (mounted())
        setState(withUnauthenticated(state()));
}

QCoro::Task<> AuthNotifier::refreshUserSilently()
{
    const auto self = shared_from_this();
    if (state().status != AuthStatus::authenticated)
        co_return;
    std::optional<AuthUserStatus> loaded;
    try {
        const auto authRepository = repository();
        auto pending = authRepository->getCurrentUser();
        loaded = co_await std::move(pending);
    } catch (...) {
        co_return;
    }
    if (mounted())
        adoptReloadedUser(*loaded);
}

QCoro::Task<> AuthNotifier::reloadUser()
{
    const auto self = shared_from_this();
    if (state().status != AuthStatus::authenticated)
        co_return;
    auto reading = repository()->getCurrentUser();
    const AuthUserStatus loaded = co_await std::move(reading);
    if (mounted())
        adoptReloadedUser(loaded);
}

void AuthNotifier::adoptReloadedUser(const AuthUserStatus &loaded)
{
    const AuthState current = state();
    if (current.status != AuthStatus::authenticated)
        return;
    if (current.user == loaded.user && current.needsUserType == loaded.needsUserType
        && current.needsName == loaded.needsName
        && current.needsSettingsConfirmation == loaded.needsSettingsConfirmation)
        return;
    setState(current.copyWith({ .user = loaded.user,
        .needsUserType = loaded.needsUserType,
        .needsName = loaded.needsName,
        .needsSettingsConfirmation = loaded.needsSettingsConfirmation }));
}

QCoro::Task<> AuthNotifier::logout()
{
    const auto self = shared_from_this();
    const std::optional<AuthUser> user = state().user;
    read(lastSignedOutEmailProvider)->set(user ? std::optional(user->email) : std::nullopt);
    const auto tokens = read(tokenInvalidationManagerProvider);
    const auto facilityScope = read(facilityScopeCacheProvider);
    const auto projectFacility = read(projectFacilityPreferenceCacheProvider);
    tokens->markLoggingOut();
    const SessionServices services = read(sessionServicesProvider);
    // Each step is tried whatever became of the one before: the user is signed out in any case.
    // The tracked session ends first, while the token it was opened with is still valid.
    co_await services.endTrackedSession();
    try {
        co_await services.removePushToken();
    } catch (...) {
        logIgnoredFailure(u"[Auth] logout: removing the push token"_s, std::current_exception());
    }
    try {
        co_await services.removeBadge();
    } catch (...) {
        logIgnoredFailure(u"[Auth] logout: removing the badge"_s, std::current_exception());
    }
    try {
        const auto authRepository = repository();
        auto pending = authRepository->logout();
        co_await std::move(pending);
    } catch (...) {
        logIgnoredFailure(u"[Auth] logout: ending the session"_s, std::current_exception());
    }
    try {
        co_await facilityScope->clear();
        co_await projectFacility->clear();
    } catch (...) {
        logIgnoredFailure(
            u"[Auth] logout: clearing the facility caches"_s, std::current_exception());
    }
    tokens->markLoggingOut(false);
    ++_build; // a start still waiting for the backend ends with the session it started
    services.followMachineLanguage();
    setState(AuthState::signedOut());
}

void AuthNotifier::clearError()
{
    setState(state().copyWith({ .clearErrors = true }));
}

void AuthNotifier::registerTokenInvalidationCallback()
{
    read(tokenInvalidationManagerProvider)->setOnTokenInvalidated([weak = weak_from_this()] {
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
    if (current.isImpersonating && current.originalToken) {
        if (!_stoppingImpersonation)
            endRefusedImpersonation();
        return;
    }
    qDebug().noquote() << u"Token invalidated - logging out user (was: %1)"_s.arg(
        statusName(current.status));
    if (current.status == AuthStatus::unauthenticated)
        return;
    read(lastSignedOutEmailProvider)
        ->set(current.user ? std::optional(current.user->email) : std::nullopt);
    clearStoredSessionOf(repository());
    AuthState next = current.copyWith({ .status = AuthStatus::unauthenticated,
        .needsUserType = false,
        .needsName = false,
        .logoutReason = read(tokenInvalidationManagerProvider)->refusedAsExpired()
            ? LogoutReason::sessionExpired
            : LogoutReason::sessionReplaced,
        .clearErrors = true });
    next.user.reset();
    setState(next);
}

QCoro::Task<> AuthNotifier::syncUserSettings()
{
    try {
        const SessionServices services = read(sessionServicesProvider);
        const auto pendingSettings = read(pendingUserSettingsProvider);
        const auto authRepository = repository();
        auto pending = authRepository->getSettings();
        const UserSettings settings = co_await std::move(pending);
        co_await services.syncLocale(settings.locale);
        co_await syncThemeFromSettings(settings);
        pendingSettings->set(settings);
    } catch (...) {
        logIgnoredFailure(u"[Auth] syncing the user's settings"_s, std::current_exception());
    }
}

QCoro::Task<> AuthNotifier::syncThemeFromSettings(UserSettings settings)
{
    std::optional<AppThemeMode> mode;
    if (settings.theme == u"light"_s)
        mode = AppThemeMode::Light;
    else if (settings.theme == u"dark"_s)
        mode = AppThemeMode::Dark;
    if (!mode || read(appThemeProvider).mode == *mode)
        co_return;
    const auto theme = ref().notifier(appThemeProvider);
    co_await theme->setThemeMode(*mode);
}

void AuthNotifier::startNewSession()
{
    ++_build; // a start still waiting for the backend would bring back the session it started
    read(tokenInvalidationManagerProvider)->markAuthenticated();
    read(sessionServicesProvider).invalidateUserScope(ref());
}

QCoro::Task<> AuthNotifier::ensureNotificationSetupForAuthenticatedUser()
{
    // The desktop build has no push-messaging client: there is nothing to set up.
    co_return;
}

void AuthNotifier::scheduleNotificationStart()
{
    [](SessionServices services) -> QCoro::Task<> {
        co_await nextTurn(); // after the operation has answered its caller
        try {
            co_await services.initializeNotifications();
        } catch (...) {
            logIgnoredFailure(u"[Auth] starting notifications"_s, std::current_exception());
        }
    }(read(sessionServicesProvider));
}

void AuthNotifier::beginOperation(bool clearFieldErrors, bool clearLogoutReason)
{
    AuthState next = state().copyWith({ .status = AuthStatus::loading,
        .clearErrors = clearFieldErrors,
        .clearLogoutReason = clearLogoutReason });
    next.errorMessage.reset();
    setState(next);
}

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
        .errorMessage = friendlyErrorMessage(failure),
        .fieldErrors = fields }));
}

void AuthNotifier::failPlainly(std::exception_ptr failure)
{
    if (mounted())
        setState(state().copyWith(
            { .status = AuthStatus::error, .errorMessage = friendlyErrorMessage(failure) }));
}

void AuthNotifier::settleSignedIn()
{
    if (mounted())
        setState(state().copyWith({ .status = AuthStatus::authenticated }));
}
