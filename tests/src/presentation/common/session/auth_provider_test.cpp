/*
 * Runs the session notifier through its whole life: start from stored tokens, retries, sign-in,
 * onboarding, account links, impersonation and logout. A state container is filled with a manual
 * clock, a fake repository and counting services; each test prepares the repository's replies or
 * failures, calls the notifier and reads the resulting state, the stored values and the call
 * counts. Time passes for the session when a test advances the clock, while waitUntil and holdsFor
 * give queued work real time to run. The repository and the token manager outlive a container, so
 * a second container acts as a restart.
 */
#include "presentation/common/session/auth_provider.h"

#include "core/providers/shared_state_providers.h"
#include "core/router/router_session_provider.h"
#include "core/services/social_auth_service_provider.h"
#include "data/repositories/identity/auth_repository_provider.h"
#include "fake_auth_repository.h"

#include "core/storage/last_signed_out_email.h"
#include "core/utils/time/app_clock.h"
#include "data/models/identity/permission_dependencies.h"
#include "data/models/identity/user.h"
#include "presentation/common/session/pending_user_settings.h"
#include "presentation/common/session/router_session_binding.h"
#include "presentation/common/session/session_services.h"
#include "src/core/utils/captured_log.h"
#include "support/wait.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "support/record_with.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using authtest::FakeAuthRepository;
using authtest::userNamed;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace {

// The tokens are the keys under which the fake repository finds its users: this one leads to Olga,
// who may impersonate, the other to Uma, who may not.
const QString kOperatorToken = u"operator-token"_s;
const QString kUserToken = u"user-token"_s;

// A while of real time in which the clock's waits look at it, for "nothing happens" checks.
constexpr std::chrono::milliseconds kIdle { 80 };

// Common ground of the session tests. The members at the bottom are initialised before the
// constructor's body runs, so the repository and the clock are ready when the users and the
// container are set up.
class Session : public testing::Test {
protected:
    Session()
    {
        repo->usersByToken.insert(
            kOperatorToken, AuthUserStatus { .user = userNamed(u"1"_s, u"Olga"_s, true) });
        repo->usersByToken.insert(
            kUserToken, AuthUserStatus { .user = userNamed(u"2"_s, u"Uma"_s) });
        makeContainer();
    }
    ~Session() override
    {
        // What an operation leaves for the next turn calls this fixture's services: it runs here.
        testsupport::runQueuedWork();
        // Members die in reverse order of declaration, so syncedLocales and the counters would go
        // before the container whose services write to them. Resetting it here ends the container
        // while they still exist.
        container.reset();
    }

    // Builds a fresh container around the same clock, tokens and repository. Calling it again in a
    // test replaces the session in memory and keeps what was stored.
    void makeContainer()
    {
        container = std::make_unique<state::Container>();
        container->overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        container->overrideWithValue(tokenInvalidationManagerProvider, tokens);
        container->overrideWithValue(authRepositoryProvider, std::shared_ptr<AuthRepository>(repo));
        SessionServices services;
        // The services just record that they were called, so a test can check how often and with
        // what.
        services.invalidateUserScope = [this](state::Ref &) { ++userScopeResets; };
        services.syncLocale = [this](QString locale) -> QCoro::Task<> {
            syncedLocales.append(locale);
            co_return;
        };
        services.initializeNotifications = [this]() -> QCoro::Task<> {
            ++notificationStarts;
            co_return;
        };
        container->overrideWithValue(sessionServicesProvider, services);
        // Comes after the overrides, so that whatever the binding reads is already the fake. It
        // carries the session over to routerSessionProvider.
        bindRouterSessionToAuth(*container);
    }

    AuthState state() { return container->read(authProvider); }
    std::shared_ptr<AuthNotifier> notifier() { return container->notifier(authProvider); }
    // Waiting for the backend between two attempts still counts as loading, so this turns true on
    // a final outcome, not on the first failure.
    bool settled() { return state().status != AuthStatus::loading; }

    // Starts the session with `token` stored and waits for its outcome.
    void startWith(const std::optional<QString> &token)
    {
        // Without a token nothing is stored, and the start ends signed out.
        if (token)
            repo->stored.insert(u"auth_token"_s, *token);
        // Reads the provider for its effect: the start is under way before the wait begins.
        state();
        // A failed ASSERT leaves this helper and not the calling test, and it needs a function
        // that returns void.
        ASSERT_TRUE(waitUntil([&] { return settled(); }));
    }

    // Moves the clock past the grace period that follows every sign-in.
    void leaveGracePeriod() { clock->advance(6000); }

    // Declared before the token manager and the repository, because each of the next two is built
    // from the one above it.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // Outlives each container the test makes, as the stored session does.
    std::shared_ptr<TokenInvalidationManager> tokens
        = std::make_shared<TokenInvalidationManager>(clock);
    std::shared_ptr<FakeAuthRepository> repo = std::make_shared<FakeAuthRepository>(tokens);
    std::unique_ptr<state::Container> container;
    // Total over the whole test, including sign-ins made during the setup; a test that looks at
    // one step compares with an earlier value.
    int userScopeResets = 0;
    int notificationStarts = 0;
    QStringList syncedLocales;
};

TEST_F(Session, WithoutAStoredTokenNobodyAsksTheBackend)
{
    startWith(std::nullopt);
    EXPECT_EQ(state().status, AuthStatus::unauthenticated);
    // The missing token settles the outcome by itself, so no request is spent on it.
    EXPECT_EQ(repo->calls.value(u"getCurrentUser"_s), 0);
    EXPECT_EQ(container->read(routerSessionProvider).status, AuthStatus::unauthenticated);
}

TEST_F(Session, AStoredTokenStartsTheSessionWithItsSettings)
{
    // Replies are prepared before the start, since the start reads them as soon as it runs.
    repo->usersByToken[kUserToken].needsSettingsConfirmation = true;
    repo->settings.locale = u"pt-BR"_s;
    startWith(kUserToken);
    const AuthState started = state();
    EXPECT_EQ(started.status, AuthStatus::authenticated);
    EXPECT_EQ(started.user->name, u"Uma"_s);
    EXPECT_TRUE(started.needsSettingsConfirmation);
    EXPECT_FALSE(started.isImpersonating);
    // Exactly one entry: the locale from the settings is applied once, not again for each update
    // of the state.
    EXPECT_EQ(syncedLocales, QStringList { u"pt-BR"_s });
    EXPECT_EQ(container->read(pendingUserSettingsProvider)->take()->locale, u"pt-BR"_s);
    EXPECT_TRUE(tokens->isInGracePeriod());
    const RouterSession router = container->read(routerSessionProvider);
    EXPECT_EQ(router.status, AuthStatus::authenticated);
    EXPECT_EQ(router.email, u"uma@example.com"_s);
    EXPECT_TRUE(router.needsSettingsConfirmation);
}

TEST_F(Session, AStoredImpersonationComesBackWithTheUsersOwnNameWhenNoneWasStored)
{
    repo->stored.insert(u"impersonation_admin_token"_s, kOperatorToken);
    // The name is stored but empty, and it is treated like a missing one: the name then comes from
    // the loaded user.
    repo->stored.insert(u"impersonation_user_name"_s, QString());
    startWith(kUserToken);
    EXPECT_TRUE(state().isImpersonating);
    EXPECT_EQ(state().impersonatedUserName, u"Uma"_s);
    // While impersonating, auth_token holds the user's token and the operator's is kept apart as
    // the way back.
    EXPECT_EQ(state().originalToken, kOperatorToken);
}

// The failure is held as an exception_ptr, so one table can carry different exception types and
// the fake can throw each with its own type.
struct StartFailureCase {
    const char *name;
    std::exception_ptr failure;
    bool retried;
};

class SessionStartFailure : public Session,
                            public testing::WithParamInterface<StartFailureCase> { };

// A failure that may pass keeps the token and tries again after 1, 2, 4, 8, 16 and then every
// 30 s of clock time, waiting for the backend and not on the login page; any other gives the
// login page at once and is logged once. The stored token survives both.
TEST_P(SessionStartFailure, RetriesWhatMayPassUntilTheBackendAnswers)
{
    // Capturing has to begin before the start, or the line logged by a failure at once would be
    // missed.
    const CapturedLog log("torvanel.failures.ignored");
    repo->failing.insert(u"getCurrentUser"_s);
    repo->failure = GetParam().failure;
    repo->stored.insert(u"auth_token"_s, kUserToken);
    state();
    ASSERT_TRUE(waitUntil([&] { return repo->calls.value(u"getCurrentUser"_s) == 1; }));
    if (GetParam().retried) {
        // The first failure has to be worked through before the clock moves; only then does the
        // wait of the first retry count from the right moment.
        ASSERT_TRUE(waitUntil([&] { return state().waitingForServer; }));
        int attempts = 1;
        // The second 30000 shows that the delay stays at its cap instead of doubling on.
        for (const int delay : { 1000, 2000, 4000, 8000, 16000, 30000, 30000 }) {
            // Stops 100 ms short of the delay: for 4000 the clock moves 3900, where no new request
            // may come, and the last 100 then brings it.
            clock->advance(delay - 100);
            // The result is not needed here. This gives a premature request time to show up, and
            // the next check reports it together with the delay.
            testsupport::holdsFor(
                [&] { return repo->calls.value(u"getCurrentUser"_s) == attempts; }, kIdle);
            EXPECT_EQ(repo->calls.value(u"getCurrentUser"_s), attempts) << "waited " << delay;
            EXPECT_EQ(state().status, AuthStatus::loading);
            EXPECT_TRUE(state().waitingForServer);
            clock->advance(100);
            ++attempts;
            ASSERT_TRUE(
                waitUntil([&] { return repo->calls.value(u"getCurrentUser"_s) == attempts; }));
        }
        // Attempts that will be repeated leave no line in the log, however many there are.
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
    } else {
        ASSERT_TRUE(waitUntil([&] { return settled(); }));
        EXPECT_EQ(state().status, AuthStatus::unauthenticated);
        EXPECT_EQ(repo->calls.value(u"getCurrentUser"_s), 1);
        ASSERT_EQ(log.lines().size(), 1) << log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(log.lines().front().startsWith(u"[Auth] starting the stored session: "_s))
            << log.lines().front().toStdString();
    }
    EXPECT_EQ(repo->stored.value(u"auth_token"_s), kUserToken);
}

// What counts is the kind of failure: a 503 and an AppException without a status code are retried,
// while a 401 is final whether it comes as its own exception type or as a plain AppException. An
// exception of another kind, such as the runtime_error, is final too.
INSTANTIATE_TEST_SUITE_P(Failures, SessionStartFailure,
    testing::Values(StartFailureCase { "serverError",
                        std::make_exception_ptr(AppException(u"Down"_s, 503)), true },
        StartFailureCase {
            "noConnection", std::make_exception_ptr(AppException(u"Offline"_s)), true },
        StartFailureCase { "forbidden", std::make_exception_ptr(ForbiddenException()), false },
        StartFailureCase { "notFound", std::make_exception_ptr(NotFoundException()), false },
        StartFailureCase {
            "unauthorized", std::make_exception_ptr(UnauthorizedException()), false },
        StartFailureCase { "refusedTokenOfTheSignInSource",
            std::make_exception_ptr(AppException(u"Session over"_s, 401)), false },
        StartFailureCase {
            "unreadableReply", std::make_exception_ptr(std::runtime_error("bad reply")), false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Session, TheBackendComingBackDuringTheWaitsSignsTheUserIn)
{
    repo->failing.insert(u"getCurrentUser"_s);
    repo->stored.insert(u"auth_token"_s, kUserToken);
    state();
    ASSERT_TRUE(waitUntil([&] { return repo->calls.value(u"getCurrentUser"_s) == 1; }));
    // Cleared before the clock moves, so the first retry, due after 1000 ms, meets a backend that
    // answers.
    repo->failing.clear();
    clock->advance(1000);
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    EXPECT_EQ(state().status, AuthStatus::authenticated);
    EXPECT_FALSE(state().waitingForServer);
}

TEST_F(Session, TryingAgainWhileTheStartWaitsAsksTheBackendAtOnce)
{
    repo->failing.insert(u"getCurrentUser"_s);
    repo->stored.insert(u"auth_token"_s, kUserToken);
    state();
    // Waiting for this flag makes sure the start is inside its retry wait, which is what
    // retryStart has to cut short.
    ASSERT_TRUE(waitUntil([&] { return state().waitingForServer; }));
    EXPECT_EQ(repo->calls.value(u"getCurrentUser"_s), 1);
    // The clock stands still in this test, so a second request can come from this call alone and
    // not from the retry delay.
    notifier()->retryStart();
    ASSERT_TRUE(waitUntil([&] { return repo->calls.value(u"getCurrentUser"_s) == 2; }));
    repo->failing.clear();
    notifier()->retryStart();
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    EXPECT_EQ(state().user->name, u"Uma"_s);
}

// Without an answer the session opens as the user kept with it, without the grace of a
// confirmed sign-in; the backend's answer then brings its own user and settings in.
TEST_F(Session, WithoutAnAnswerTheKeptUserOpensAndTheBackendsAnswerConfirmsIt)
{
    // The kept user has another name than the backend's, so each check can tell which of the two
    // the session shows.
    repo->kept = AuthUserStatus { .user = userNamed(u"2"_s, u"Uma Kept"_s) };
    repo->settings.locale = u"pt-BR"_s;
    repo->failing.insert(u"getCurrentUser"_s);
    repo->failure = std::make_exception_ptr(AppException(u"Offline"_s));
    startWith(kUserToken);
    EXPECT_EQ(state().status, AuthStatus::authenticated);
    EXPECT_EQ(state().user->name, u"Uma Kept"_s);
    EXPECT_FALSE(state().waitingForServer);
    // The grace period comes with the backend's confirmation, so a rejected token would not be
    // ignored yet.
    EXPECT_FALSE(tokens->isInGracePeriod());
    EXPECT_TRUE(syncedLocales.isEmpty());
    EXPECT_EQ(container->read(routerSessionProvider).status, AuthStatus::authenticated);

    repo->failing.clear();
    // Opening as the kept user does not stop the retries: the first one is still due after 1 s.
    clock->advance(1000);
    ASSERT_TRUE(waitUntil([&] { return state().user->name == u"Uma"_s; }));
    EXPECT_EQ(state().status, AuthStatus::authenticated);
    EXPECT_EQ(syncedLocales, QStringList { u"pt-BR"_s });
    EXPECT_TRUE(tokens->isInGracePeriod());
}

TEST_F(Session, AKeptSessionTheBackendRefusesOnItsReturnGoesToTheLoginPage)
{
    repo->kept = AuthUserStatus { .user = userNamed(u"2"_s, u"Uma"_s) };
    repo->failing.insert(u"getCurrentUser"_s);
    startWith(kUserToken);
    ASSERT_EQ(state().status, AuthStatus::authenticated);
    // Without its user the token is refused by the fake. This is set after the session has opened,
    // so the refusal meets a session already in use.
    repo->usersByToken.remove(kUserToken);
    repo->failing.clear();
    clock->advance(1000);
    ASSERT_TRUE(waitUntil([&] { return state().status == AuthStatus::unauthenticated; }));
    EXPECT_FALSE(state().user);
    EXPECT_EQ(container->read(routerSessionProvider).hasUser, false);
}

// The step is the name of a repository method and also the name of the case, and the limit is in
// milliseconds of clock time.
struct SessionCase {
    const char *step;
    int limit;
};

class SessionStartTimeout : public Session, public testing::WithParamInterface<SessionCase> { };

TEST_P(SessionStartTimeout, AStepThatHangsIsGivenUpAndRetried)
{
    const QString step = QString::fromLatin1(GetParam().step);
    // A held call does not finish until release, unlike a failing one, so only the session's own
    // limit can end the wait.
    repo->held.insert(step);
    repo->stored.insert(u"auth_token"_s, kUserToken);
    state();
    ASSERT_TRUE(waitUntil([&] { return repo->calls.value(step) == 1; }));
    const auto askedOnce = [&] { return repo->calls.value(step) == 1; };
    // For a limit of 4000 the clock goes to 3900, 4000, 4900 and 5000. The step is given up at
    // 4000 and asked again at 5000, so a request seen any earlier means that the limit or the
    // delay was cut short.
    clock->advance(GetParam().limit - 100);
    testsupport::holdsFor(askedOnce, kIdle);
    clock->advance(100); // the limit: the step is given up and the first retry waits 1 s
    testsupport::holdsFor(askedOnce, kIdle);
    clock->advance(900);
    testsupport::holdsFor(askedOnce, kIdle);
    EXPECT_EQ(repo->calls.value(step), 1) << "gave up before the limit";
    clock->advance(100);
    ASSERT_TRUE(waitUntil([&] { return repo->calls.value(step) == 2; }));
    // Lets the held calls finish, so the second attempt can complete the start.
    repo->release();
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    EXPECT_EQ(state().status, AuthStatus::authenticated);
}

INSTANTIATE_TEST_SUITE_P(Steps, SessionStartTimeout,
    testing::Values(SessionCase { "isAuthenticated", 4000 },
        SessionCase { "getCurrentUser", 15000 }, SessionCase { "getSettings", 15000 }),
    [](const auto &info) { return std::string(info.param.step); });

TEST_F(Session, AContainerThatEndsDuringARetryWaitStopsTheStart)
{
    repo->failing.insert(u"getCurrentUser"_s);
    repo->stored.insert(u"auth_token"_s, kUserToken);
    state();
    ASSERT_TRUE(waitUntil([&] { return repo->calls.value(u"getCurrentUser"_s) == 1; }));
    // Ends the container in the middle of the first wait. From here on state() must not be called,
    // as it reads through this pointer.
    container.reset();
    // Far beyond the 1 s after which the first retry would have been due.
    clock->advance(20000);
    testsupport::holdsFor([&] { return repo->calls.value(u"getCurrentUser"_s) == 1; }, 2 * kIdle);
    EXPECT_EQ(repo->calls.value(u"getCurrentUser"_s), 1);
}

TEST_F(Session, ASilentRefreshAnnouncesOnlyAChangedUser)
{
    startWith(kUserToken);
    int announced = 0;
    // Counts changes from here on, so the updates made by the start are left out.
    const state::Subscription subscription
        = container->listen(authProvider, [&](const auto &, const AuthState &) { ++announced; });
    awaitTask(notifier()->refreshUserSilently());
    // Lets the container deliver pending updates before the count is read; without it a late
    // announcement could go unseen.
    container->settle();
    EXPECT_EQ(announced, 0);

    repo->usersByToken[kUserToken].user.name = u"Uma Oak"_s;
    awaitTask(notifier()->refreshUserSilently());
    container->settle();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(state().user->name, u"Uma Oak"_s);
}

TEST_F(Session, ARejectedTokenEndsTheSessionWithTheReason)
{
    startWith(kUserToken);
    // The start has just opened the grace period, in which a rejected token is ignored.
    leaveGracePeriod();
    tokens->notifyInvalidation();
    // Read without waiting: the session ends within the notification itself, while the stored
    // values are cleared later and are waited for below.
    const AuthState ended = state();
    EXPECT_EQ(ended.status, AuthStatus::unauthenticated);
    EXPECT_EQ(ended.logoutReason, LogoutReason::sessionReplaced);
    EXPECT_FALSE(ended.user);
    EXPECT_EQ(container->read(lastSignedOutEmailProvider)->value(), u"uma@example.com"_s);
    ASSERT_TRUE(waitUntil([&] { return repo->stored.isEmpty(); }));
}

TEST_F(Session, AnExpiredTokenEndsTheSessionAsExpired)
{
    startWith(kUserToken);
    leaveGracePeriod();
    // The flag is what turns the reason from sessionReplaced into sessionExpired.
    tokens->notifyInvalidation(true);
    EXPECT_EQ(state().status, AuthStatus::unauthenticated);
    EXPECT_EQ(state().logoutReason, LogoutReason::sessionExpired);
}

TEST_F(Session, ARejectedTokenInsideTheGracePeriodOrWhileSignedOutChangesNothing)
{
    startWith(kUserToken);
    tokens->notifyInvalidation();
    EXPECT_EQ(state().status, AuthStatus::authenticated);

    // The second half starts from a plain logout, which leaves no reason; a late rejection must
    // not add one.
    awaitTask(notifier()->logout());
    leaveGracePeriod();
    tokens->notifyInvalidation();
    EXPECT_FALSE(state().logoutReason);
}

TEST_F(Session, ARejectedTokenWhileImpersonatingBringsTheOperatorBack)
{
    startWith(kOperatorToken);
    ASSERT_TRUE(awaitTask(notifier()->startImpersonation(kUserToken, u"Uma"_s)));
    // Earlier steps may have reset the user scope as well, so the check is for one more than this
    // count.
    const int resetsBefore = userScopeResets;
    leaveGracePeriod();
    tokens->notifyInvalidation();
    // Going back to the operator takes calls to the repository, so unlike a plain rejection it is
    // not finished when the notification returns.
    ASSERT_TRUE(waitUntil([&] { return !state().isImpersonating; }));
    EXPECT_EQ(state().status, AuthStatus::authenticated);
    EXPECT_EQ(state().user->name, u"Olga"_s);
    EXPECT_FALSE(state().logoutReason);
    // The impersonated user's lists go, as with the banner's stop.
    EXPECT_TRUE(waitUntil([&] { return userScopeResets == resetsBefore + 1; }));
}

TEST_F(Session, LogoutEndsTheSessionEvenWithTheBackendUnreachable)
{
    startWith(kUserToken);
    // The backend call fails, yet the local session and the stored values have to go all the same.
    repo->failing.insert(u"logout"_s);
    awaitTask(notifier()->logout());
    EXPECT_EQ(state().status, AuthStatus::unauthenticated);
    EXPECT_FALSE(state().user);
    EXPECT_TRUE(repo->stored.isEmpty());
    // The token manager's logging-out mark is taken back even though the call failed; left on, it
    // would carry over into the next session.
    EXPECT_FALSE(tokens->loggingOut());
    EXPECT_EQ(container->read(lastSignedOutEmailProvider)->value(), u"uma@example.com"_s);
}

TEST_F(Session, ASignInStartsAFreshSessionAndClearsTheEndedSessionsReason)
{
    startWith(kUserToken);
    leaveGracePeriod();
    // Leaves a reason in the state, so that the sign-in has something to clear.
    tokens->notifyInvalidation();
    repo->loginReply = AuthResponse { .user = userNamed(u"2"_s, u"Uma"_s), .token = kUserToken };
    EXPECT_TRUE(awaitTask(notifier()->login(u"uma@example.com"_s, u"secret-pass"_s)));
    EXPECT_EQ(state().status, AuthStatus::authenticated);
    EXPECT_FALSE(state().logoutReason);
    // One reset in total: neither the start nor the rejected token caused one, the sign-in did.
    EXPECT_EQ(userScopeResets, 1);
    EXPECT_TRUE(tokens->isInGracePeriod());
    // Notifications may start after login has returned, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return notificationStarts == 1; }));
}

TEST_F(Session, ARefusedSignInShowsTheMessageAndTheFieldErrors)
{
    startWith(std::nullopt);
    repo->failing.insert(u"login"_s);
    // Of several messages for a field the first is kept, so email gives "Taken."; the empty list
    // of password gives no entry at all.
    repo->failure = std::make_exception_ptr(ValidationException(u"The given data was invalid."_s,
        nlohmann::ordered_json::parse(R"({"email":["Taken.","Other"],"password":[]})")));
    EXPECT_FALSE(awaitTask(notifier()->login(u"a@b.c"_s, u"x"_s)));
    EXPECT_EQ(state().status, AuthStatus::error);
    EXPECT_EQ(state().errorMessage, u"The given data was invalid."_s);
    EXPECT_EQ(state().fieldErrors, (QMap<QString, QString> { { u"email"_s, u"Taken."_s } }));

    // A failure without field errors follows one that had them, which shows that the old ones do
    // not linger beside the new message.
    repo->failure = std::make_exception_ptr(AppException(u"Invalid email or password."_s));
    EXPECT_FALSE(awaitTask(notifier()->login(u"a@b.c"_s, u"x"_s)));
    EXPECT_EQ(state().errorMessage, u"Invalid email or password."_s);
    EXPECT_FALSE(state().fieldErrors);
}

TEST_F(Session, OnboardingStepsSwitchTheirFlagsOff)
{
    repo->loginReply = AuthResponse { .user = userNamed(u"2"_s, u"Uma"_s), .token = kUserToken };
    startWith(std::nullopt);
    ASSERT_TRUE(awaitTask(notifier()->registerUser(
        u"uma@example.com"_s, u"Uma"_s, u"secret-pass"_s, u"secret-pass"_s)));
    // The reply above holds no more than a user and a token, so this flag comes from registering
    // itself.
    EXPECT_TRUE(state().needsSettingsConfirmation);
    EXPECT_FALSE(state().needsUserType);

    repo->usersByToken[kUserToken].needsName = true;
    repo->usersByToken[kUserToken].needsSettingsConfirmation = true;
    // Loads the user again, which brings the flags set on the fake into the session.
    awaitTask(notifier()->checkAuthStatus());
    EXPECT_TRUE(state().needsName);
    notifier()->markSettingsConfirmed();
    EXPECT_FALSE(state().needsSettingsConfirmation);
    EXPECT_TRUE(state().needsName) << "confirming the settings leaves the name step";
    // Saving a profile with a name completes the name step, without another call to clear the
    // flag.
    ASSERT_NO_THROW(awaitTask(
        notifier()->updateProfile(u"Uma Oak"_s, u"uma@example.com"_s, std::nullopt, std::nullopt)));
    EXPECT_FALSE(state().needsName);
    EXPECT_EQ(state().user->name, u"Uma Oak"_s);

    repo->usersByToken[kUserToken].needsUserType = true;
    awaitTask(notifier()->checkAuthStatus());
    ASSERT_TRUE(awaitTask(notifier()->updateUserType(UserType::Homeowner)));
    EXPECT_FALSE(state().needsUserType);
    EXPECT_EQ(state().user->userType, UserType::Homeowner);
    // The router's copy has to follow the session, since it is a separate state.
    EXPECT_EQ(container->read(routerSessionProvider).needsUserType, false);
}

// A refused change of a signed-in user's account once left its text in the session for the
// page to find; it is thrown to the page now, and the session stays as it was.
TEST_F(Session, ARefusedProfileChangeThrowsAndKeepsTheSession)
{
    startWith(kUserToken);
    // A copy taken before the refused change, so the user can be compared as a whole and not by
    // name alone.
    const AuthState before = state();
    repo->failing.insert(u"updateProfile"_s);
    EXPECT_THROW(awaitTask(notifier()->updateProfile(
                     u"Uma Oak"_s, u"uma@example.com"_s, std::nullopt, std::nullopt)),
        AppException);
    EXPECT_EQ(state().status, AuthStatus::authenticated);
    EXPECT_EQ(state().user, before.user);
    EXPECT_FALSE(state().errorMessage);
}

// The flags as the backend sends them, the one step the sign-in should answer with, and whether
// the settings are fetched on the way.
struct SocialCase {
    const char *name;
    bool needsUserType, needsName, needsSettingsConfirmation;
    SocialAuthStep step;
    bool settingsSynced;
};

class SocialSignIn : public Session, public testing::WithParamInterface<SocialCase> { };

TEST_P(SocialSignIn, AnswersTheFirstPendingStep)
{
    const SocialCase &c = GetParam();
    startWith(std::nullopt);
    repo->socialReply = SocialAuthResult {
        .authResponse = AuthResponse { .user = userNamed(u"2"_s, u"Uma"_s), .token = kUserToken },
        .needsUserType = c.needsUserType,
        .needsName = c.needsName,
        .needsSettingsConfirmation = c.needsSettingsConfirmation,
    };
    EXPECT_EQ(awaitTask(notifier()->socialLogin(u"id"_s, u"nonce"_s)), c.step);
    EXPECT_EQ(state().needsName, c.needsName);
    EXPECT_EQ(state().needsUserType, c.needsUserType);
    EXPECT_EQ(state().needsSettingsConfirmation, c.needsSettingsConfirmation);
    // Settings are fetched once if the user can go on or has just the settings to confirm, and not
    // while the name or the user type is pending.
    EXPECT_EQ(repo->calls.value(u"getSettings"_s), c.settingsSynced ? 1 : 0);
}

// In "nameFirst" all three flags are set and the answer is needsName, so the name goes before the
// other steps. The flags of the later steps stay in the state for their turn.
INSTANTIATE_TEST_SUITE_P(Steps, SocialSignIn,
    testing::Values(
        SocialCase { "nothingPending", false, false, false, SocialAuthStep::authenticated, true },
        SocialCase { "nameFirst", true, true, true, SocialAuthStep::needsName, false },
        SocialCase { "userType", true, false, false, SocialAuthStep::needsUserType, false },
        SocialCase {
            "settings", false, false, true, SocialAuthStep::needsSettingsConfirmation, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Session, ABrowserTokenIsAdoptedOnlyFromThisRunsOwnSignIn)
{
    startWith(std::nullopt);
    EXPECT_FALSE(notifier()->isBrowserSignInPending());
    // No browser sign-in was begun here, so even a token that the backend knows is turned down,
    // and it is not stored.
    EXPECT_THROW(awaitTask(notifier()->completeOAuthLogin(kUserToken)), AppException);
    EXPECT_EQ(state().status, AuthStatus::unauthenticated);
    EXPECT_FALSE(repo->stored.contains(u"auth_token"_s));
}

// The browser hand-shake of a Google link, whose listener a scripted browser answers with the
// token of `returnedToken`.
class AccountLink : public Session {
protected:
    AccountLink()
    {
        // The base constructor has already made the container, so these additions work on the
        // finished one before the session is read.
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container->overrideWithValue(
            socialAuthServiceProvider, std::make_shared<SocialAuthService>(&registry));
    }

    // The page the browser was sent to sends it back to the listener with the token.
    bool answer(const QUrl &opened)
    {
        // The listener's own address travels inside the opened URL as redirect_to; it is fully
        // decoded so that it can be used as a URL again.
        const QUrl back(QUrlQuery(opened).queryItemValue(u"redirect_to"_s, QUrl::FullyDecoded));
        QUrl callback = back;
        // Starts from the query already in the address, so parameters the listener put there come
        // back to it beside the token.
        QUrlQuery query(back);
        query.addQueryItem(u"token"_s, returnedToken);
        callback.setQuery(query);
        // Deferred to a later turn of the event loop, so the launcher can report success before
        // the callback arrives.
        QTimer::singleShot(0, &browser, [this, callback] {
            QNetworkReply *reply = browser.get(QNetworkRequest(callback));
            QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        });
        return true;
    }

    // Runs both halves in order: the browser round trip that yields a token, then the link with
    // it. returnedToken has to be set first, and the token is dereferenced unchecked, so the round
    // trip must succeed.
    bool linked()
    {
        const OAuthCallbackResult result = awaitTask(notifier()->startBrowserSignIn());
        return awaitTask(notifier()->completeAccountLink(*result.token));
    }

    QString returnedToken;
    QNetworkAccessManager browser;
    plugins::UrlLauncher launcher { [this](const QUrl &url) { return answer(url); } };
    plugins::Registry registry;
};

TEST_F(AccountLink, AnotherUsersTokenIsSignedOutAndTheSessionStaysAsItWas)
{
    startWith(kUserToken);
    // The browser comes back with a token of Olga while Uma is signed in, as when another account
    // is active there.
    returnedToken = kOperatorToken;
    EXPECT_FALSE(linked());
    EXPECT_EQ(state().user->name, u"Uma"_s);
    EXPECT_EQ(repo->stored.value(u"auth_token"_s), kUserToken);
    // The foreign token is signed out on the backend, while Uma's own is not.
    EXPECT_EQ(repo->loggedOutTokens, QStringList { kOperatorToken });
    EXPECT_FALSE(notifier()->isBrowserSignInPending());
    // The finished link has used up the pending sign-in, so the same token cannot be adopted
    // afterwards by the other path.
    EXPECT_THROW(awaitTask(notifier()->completeOAuthLogin(kOperatorToken)), AppException);
}

TEST_F(AccountLink, TheSignedInUsersOwnTokenIsAdopted)
{
    startWith(kUserToken);
    const QString secondToken = u"uma-second-token"_s;
    // Two tokens now lead to the same user, which shows that the link goes by the user behind a
    // token and not by the token's text.
    repo->usersByToken.insert(secondToken, repo->usersByToken.value(kUserToken));
    returnedToken = secondToken;
    EXPECT_TRUE(linked());
    EXPECT_EQ(repo->stored.value(u"auth_token"_s), secondToken);
    EXPECT_EQ(state().user->name, u"Uma"_s);
    EXPECT_TRUE(repo->loggedOutTokens.isEmpty());
}

// An operator's impersonation, and every step at which it can fail.
class Impersonation : public Session {
protected:
    void signInAsOperator() { startWith(kOperatorToken); }
    // Checks storage and state together, because a half undone impersonation could look right in
    // one and be wrong in the other.
    void expectOperatorSession()
    {
        EXPECT_EQ(repo->stored.value(u"auth_token"_s), kOperatorToken);
        EXPECT_FALSE(repo->stored.contains(u"impersonation_admin_token"_s));
        EXPECT_FALSE(state().isImpersonating);
        EXPECT_EQ(state().user->name, u"Olga"_s);
    }
};

TEST_F(Impersonation, StartKeepsTheOperatorsTokenAndStopPutsItBack)
{
    signInAsOperator();
    // With an empty name the loaded user's own name is shown, and that name is also what gets
    // stored.
    ASSERT_TRUE(awaitTask(notifier()->startImpersonation(kUserToken, QString())));
    EXPECT_TRUE(state().isImpersonating);
    EXPECT_EQ(state().impersonatedUserName, u"Uma"_s);
    EXPECT_EQ(state().user->name, u"Uma"_s);
    EXPECT_EQ(repo->stored.value(u"auth_token"_s), kUserToken);
    EXPECT_EQ(repo->stored.value(u"impersonation_admin_token"_s), kOperatorToken);
    EXPECT_EQ(repo->stored.value(u"impersonation_user_name"_s), u"Uma"_s);

    awaitTask(notifier()->stopImpersonation());
    expectOperatorSession();
    EXPECT_FALSE(state().originalToken);
    // The impersonated session is ended on the backend, the operator's is not.
    EXPECT_EQ(repo->loggedOutTokens, QStringList { kUserToken });
}

TEST_F(Impersonation, IsRefusedToAnyoneButAnOperator)
{
    startWith(kUserToken);
    // The signed-in user decides, not the target: the token offered here is a valid one.
    EXPECT_FALSE(awaitTask(notifier()->startImpersonation(kOperatorToken, u"Olga"_s)));
    EXPECT_EQ(repo->stored.value(u"auth_token"_s), kUserToken);
    EXPECT_FALSE(repo->stored.contains(u"impersonation_admin_token"_s));
    EXPECT_FALSE(state().isImpersonating);
}

// The parameter is the name of the repository method that fails, and it names the case as well.
class ImpersonationStartFailure : public Impersonation,
                                  public testing::WithParamInterface<const char *> { };

TEST_P(ImpersonationStartFailure, LeavesTheOperatorsSessionAsItWas)
{
    signInAsOperator();
    // Fails one step of the start at a time, so each run leaves a different amount of work to
    // undo.
    repo->failing.insert(QString::fromLatin1(GetParam()));
    EXPECT_FALSE(awaitTask(notifier()->startImpersonation(kUserToken, QString())));
    // Cleared before the second container starts; otherwise a failing getCurrentUser or getToken
    // could disturb that start too.
    repo->failing.clear();
    expectOperatorSession();
    EXPECT_EQ(state().status, AuthStatus::authenticated);

    // A new run finds the operator, not the impersonated user.
    makeContainer();
    // The new container has nothing but the stored values to go by, so a token left behind by the
    // failed start would show up here.
    state();
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    EXPECT_EQ(state().user->name, u"Olga"_s);
    EXPECT_FALSE(state().isImpersonating);
}

INSTANTIATE_TEST_SUITE_P(Steps, ImpersonationStartFailure,
    testing::Values("getToken", "saveImpersonationSession", "saveToken", "getCurrentUser"));

TEST_F(Impersonation, ARejectedImpersonatedTokenNeitherEndsNorLosesTheOperatorsSession)
{
    signInAsOperator();
    // Outside the grace period the rejection is not ignored for that reason, so the start of the
    // impersonation has to cope with it itself.
    leaveGracePeriod();
    repo->usersByToken.remove(kUserToken);
    // Reports the refusal while startImpersonation is still running, so the rejection reaches the
    // session in the middle of the change of tokens.
    repo->onRefusedToken = [this] { tokens->notifyInvalidation(); };
    EXPECT_FALSE(awaitTask(notifier()->startImpersonation(kUserToken, u"Uma"_s)));
    expectOperatorSession();
    EXPECT_EQ(state().status, AuthStatus::authenticated);
    EXPECT_FALSE(state().logoutReason);
}

// Either the named repository step fails or the operator's token is refused; the step is empty in
// the second case and is not used.
struct StopFailureCase {
    const char *name;
    const char *step;
    bool operatorTokenRefused;
    AuthStatus status;
};

class ImpersonationStopFailure : public Impersonation,
                                 public testing::WithParamInterface<StopFailureCase> { };

TEST_P(ImpersonationStopFailure, EndsTheImpersonationOrTheSession)
{
    const StopFailureCase &c = GetParam();
    signInAsOperator();
    ASSERT_TRUE(awaitTask(notifier()->startImpersonation(kUserToken, u"Uma"_s)));
    // A refused token is a definite answer about the operator, while a failing step says nothing
    // about whether the token is still good.
    if (c.operatorTokenRefused)
        repo->usersByToken.remove(kOperatorToken);
    else
        repo->failing.insert(QString::fromLatin1(c.step));
    awaitTask(notifier()->stopImpersonation());
    const AuthState after = state();
    // Holds for each case: however the stop goes wrong, the session must not stay in the
    // impersonated user's name.
    EXPECT_FALSE(after.isImpersonating);
    EXPECT_FALSE(after.originalToken);
    EXPECT_EQ(after.status, c.status);
    if (c.status == AuthStatus::unauthenticated) {
        EXPECT_EQ(after.logoutReason, LogoutReason::sessionReplaced);
        EXPECT_FALSE(after.user);
        EXPECT_TRUE(repo->stored.isEmpty());
    }
}

// Failing to save, clear or reload still leaves the operator signed in; a refusal of the
// operator's token is the one case that ends the session.
INSTANTIATE_TEST_SUITE_P(Steps, ImpersonationStopFailure,
    testing::Values(StopFailureCase { "saveToken", "saveToken", false, AuthStatus::authenticated },
        StopFailureCase {
            "clearImpersonation", "clearImpersonationSession", false, AuthStatus::authenticated },
        StopFailureCase { "reload", "getCurrentUser", false, AuthStatus::authenticated },
        StopFailureCase { "operatorRefused", "", true, AuthStatus::unauthenticated }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Impersonation, ASecondStopWhileTheFirstRunsDoesNothing)
{
    signInAsOperator();
    ASSERT_TRUE(awaitTask(notifier()->startImpersonation(kUserToken, u"Uma"_s)));
    // Keeps the first stop from finishing at the reload of the user, so the second one surely
    // overlaps it.
    repo->held.insert(u"getCurrentUser"_s);
    // Not awaited: a QCoro task runs at once up to its first suspension, so the stop is already in
    // progress on the next line.
    auto first = notifier()->stopImpersonation();
    // Has to return while the first stop still hangs, because the release comes after it.
    awaitTask(notifier()->stopImpersonation());
    repo->release();
    // The first task is awaited before the checks, as they look at what it leaves behind.
    awaitTask(std::move(first));
    EXPECT_EQ(repo->calls.value(u"saveToken"_s), 2); // the start's and one stop's
    expectOperatorSession();
}

TEST_F(Session, ASavedCompanyBecomesAnOwnersMembershipForAUserWithoutOne)
{
    startWith(kUserToken);
    // Set after the start, so the session still has no company while the backend already has one,
    // under the shorter name "Oak".
    repo->usersByToken[kUserToken].user.company
        = testsupport::recordWith<AuthCompany>([](AuthCompany &company) {
              company.id = u"9"_s;
              company.name = u"Oak"_s;
          });
    Company company;
    company.id = u"9"_s;
    company.name = u"Oak Cabinets"_s;
    // Holds back the reload that follows the update; otherwise its answer could replace the local
    // membership before it is checked.
    repo->held.insert(u"getCurrentUser"_s);
    notifier()->updateCompanyFromModel(company);
    // Read straight after the call: the membership is built from the saved company without waiting
    // for the backend.
    const AuthCompany membership = *state().user->company;
    EXPECT_EQ(membership.name, u"Oak Cabinets"_s);
    EXPECT_EQ(membership.userRole, u"owner"_s);
    // The role brings the permission with it: the update was given a company and no list of
    // permissions, and the dependencies are empty.
    EXPECT_TRUE(membership.hasPermission(u"delete_company"_s, PermissionDependencies()));
    // Having a company also changes the kind of user, so the session does not have to wait for the
    // reload to show it.
    EXPECT_EQ(state().user->userType, UserType::Fabricator);
    // The silent refresh then takes the membership as the backend has it.
    repo->release();
    ASSERT_TRUE(waitUntil([&] { return state().user->company->name == u"Oak"_s; }));
}

TEST_F(Session, ASavedCompanyWithoutModulesKeepsTheMembershipsList)
{
    // Set before the start this time, so the session opens with a membership that the update has
    // to merge into.
    repo->usersByToken[kUserToken].user.company
        = testsupport::recordWith<AuthCompany>([](AuthCompany &company) {
              company.id = u"9"_s;
              company.name = u"Oak"_s;
              company.disabledModules = { u"quotes"_s };
              company.userRole = u"member"_s;
          });
    startWith(kUserToken);
    // Carries an id and a name but no disabled modules; the gap means "not given" and must not
    // empty the membership's list.
    Company company;
    company.id = u"9"_s;
    company.name = u"Oak"_s;
    notifier()->updateCompanyFromModel(company);
    EXPECT_EQ(state().user->company->disabledModules, QStringList { u"quotes"_s });
    // An existing membership keeps its role; becoming an owner is for a user who had no company
    // before.
    EXPECT_EQ(state().user->company->userRole, u"member"_s);
}

} // namespace
