/*
 * Runs SocialAuthService through its browser sign-in and its Apple sign-in and checks what the
 * caller gets back. For the browser, a fake launcher records the address it is asked to open; the
 * tests read the loopback port and the state from that address, then play the browser with real
 * HTTP requests to the service's listener. A sign-in therefore has to be started before a request
 * can be built, and its task is awaited after the request. For Apple, a fake plugin returns a set
 * credential or throws a set exception. Both fakes reach the service through a plugin registry,
 * and the nonce helpers are tested alone.
 */
#include "core/services/social_auth_service.h"

#include "core/config/env_config.h"
#include "core/services/apple_sign_in_plugin.h"
#include "l10n/localization_scope.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "support/case_call.h"
#include "support/wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The status stays 0 when no HTTP answer came at all, so a refused connection cannot pass for a
// 200, 400 or 404.
struct HttpAnswer {
    int status = 0;
    QByteArray body;
};

// A real request to the listener, as a browser would send it.
HttpAnswer fetch(const QByteArray &encodedUrl)
{
    QNetworkAccessManager manager;
    // Declared after the manager so that it is destroyed first. The manager is the reply's parent
    // and would otherwise delete it before the unique_ptr does so again.
    const std::unique_ptr<QNetworkReply> reply(
        manager.get(QNetworkRequest(QUrl::fromEncoded(encodedUrl, QUrl::StrictMode))));
    testsupport::waitUntil([&] { return reply->isFinished(); });
    return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll() };
}

// The system completes the handshake for a listening socket by itself, so this needs no running
// event loop, and true means the port is still open even if nobody has accepted the connection.
bool acceptsConnections(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, port);
    return socket.waitForConnected(2000);
}

// Opens nothing; remembers the addresses it was asked to open.
class BrowserSignIn : public testing::Test {
protected:
    // The service is built with a registry that is still empty; the launcher joins it here, before
    // a test body can start a sign-in.
    BrowserSignIn() { registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher); }

    // Describes the latest sign-in only, and needs at least one: constLast() must not be called on
    // an empty list.
    QUrlQuery opened() const { return QUrlQuery(openedUrls.constLast()); }
    QUrl returnAddress() const
    {
        return QUrl(opened().queryItemValue(u"redirect_to"_s, QUrl::FullyDecoded));
    }
    quint16 port() const { return quint16(returnAddress().port()); }
    QByteArray state() const
    {
        return QUrlQuery(returnAddress()).queryItemValue(u"state"_s).toUtf8();
    }
    // The listener's address with `pathAndQuery`, "{state}" standing for this run's state.
    QByteArray listenerUrl(QByteArray pathAndQuery) const
    {
        return "http://127.0.0.1:" + QByteArray::number(port())
            + pathAndQuery.replace("{state}", state());
    }

    // Member order matters from here on: the launcher's callback uses the two fields above it, and
    // the service holds a pointer to the registry, so each is destroyed before what it depends on.
    QList<QUrl> openedUrls;
    // Read at each launch, so a test must set it before it starts the sign-in.
    bool browserOpens = true;
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        openedUrls.append(url);
        return browserOpens;
    } };
    plugins::Registry registry;
    // Ten seconds leaves ample room for the local round trips, yet a callback that never arrives
    // still ends the sign-in.
    SocialAuthService service { &registry, 10s };
};

TEST_F(BrowserSignIn, OpensTheBackendPageWithTheEncodedReturnAddressOfItsOwnPort)
{
    // The task runs eagerly up to its first suspension, so the page has already been opened when
    // this call returns, before anything is awaited.
    auto signIn = service.startExternalOAuth();
    ASSERT_EQ(openedUrls.size(), 1);

    // Compared as encoded bytes, because a parsed query would hide a missing escape. The inner "?"
    // and "=" must travel as %3F and %3D, or they would be read as part of the outer query.
    const QByteArray expected = EnvConfig::apiBaseUrl().toUtf8()
        + "/auth/social/google/redirect?redirect_to=http%3A%2F%2F127.0.0.1%3A"
        + QByteArray::number(port()) + "%2Fcallback%3Fstate%3D" + state();
    EXPECT_EQ(openedUrls.first().toEncoded(), expected);
    EXPECT_EQ(fetch(listenerUrl("/favicon.ico")).status, 404); // the port is the listener's
    // Ends the sign-in even without a token, so the await below does not run into the ten-second
    // limit.
    fetch(listenerUrl("/callback?state={state}"));
    testsupport::awaitTask(std::move(signIn));
}

TEST_F(BrowserSignIn, EachSignInHasItsOwnPortAndState)
{
    auto first = service.startExternalOAuth();
    // Saved before the second start, after which port() and state() read the second sign-in's
    // address.
    const quint16 firstPort = port();
    const QByteArray firstState = state();
    auto second = service.startExternalOAuth();

    EXPECT_NE(port(), firstPort);
    EXPECT_NE(state(), firstState);
    EXPECT_EQ(state().size(), 32);
    // Answered in the reverse order of starting, so a service that mixed up its pending sign-ins
    // would hand a token to the wrong task.
    fetch(listenerUrl("/callback?state={state}&token=second"));
    fetch("http://127.0.0.1:" + QByteArray::number(firstPort) + "/callback?state=" + firstState
        + "&token=first");
    EXPECT_EQ(testsupport::awaitTask(std::move(first)).token, u"first"_s);
    EXPECT_EQ(testsupport::awaitTask(std::move(second)).token, u"second"_s);
}

// The page and the result are judged apart. In these cases the heading turns on the error alone,
// while isSuccess() also wants a token that is not empty, so a callback with neither shows the
// success page and still gives no success.
struct AcceptedCase {
    const char *name;
    const char *query; // after the right state
    const char *heading;
    OAuthCallbackResult expected;
    bool success;
};

class AcceptedCallback : public BrowserSignIn, public testing::WithParamInterface<AcceptedCase> { };

TEST_P(AcceptedCallback, AnswersItsPageAndGivesTheResult)
{
    const AcceptedCase &c = GetParam();
    auto signIn = service.startExternalOAuth();

    // The request comes before the await: awaiting first would leave nobody to send the callback,
    // and the sign-in would time out. The listener answers while fetch() waits for its reply.
    const HttpAnswer answer = fetch(listenerUrl("/callback?state={state}" + QByteArray(c.query)));
    const OAuthCallbackResult result = testsupport::awaitTask(std::move(signIn));

    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body.contains(c.heading)) << answer.body.toStdString();
    EXPECT_TRUE(answer.body.contains("<title>Torvanel</title>"));
    EXPECT_EQ(result.token, c.expected.token);
    EXPECT_EQ(result.userId, c.expected.userId);
    EXPECT_EQ(result.name, c.expected.name);
    EXPECT_EQ(result.error, c.expected.error);
    EXPECT_EQ(result.isSuccess(), c.success);
    // The port comes from the recorded address, so it can still be read once the listener is gone.
    EXPECT_FALSE(acceptsConnections(port())); // one-shot
}

// The query is decoded as a form: the plus in "Ana+Silva" becomes a space, while "a%2Bb%3D%26c"
// becomes "a+b=&c", its escaped plus kept and its escaped "&" not taken for a separator. An error
// outweighs a token sent with it. The lambda turns each name into part of the test's name, so
// names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Query, AcceptedCallback,
    testing::Values(AcceptedCase { "session", "&token=t0k&user_id=7&name=Ana+Silva&email=a%40b.c",
                        "Login Successful!",
                        { .token = u"t0k"_s, .userId = u"7"_s, .name = u"Ana Silva"_s }, true },
        AcceptedCase { "encodedToken", "&token=a%2Bb%3D%26c", "Login Successful!",
            { .token = u"a+b=&c"_s }, true },
        AcceptedCase { "tokenAndError", "&token=t0k&error=access_denied", "Authentication Failed",
            { .token = u"t0k"_s, .error = u"access_denied"_s }, false },
        AcceptedCase { "neitherTokenNorError", "", "Login Successful!", {}, false },
        AcceptedCase { "emptyToken", "&token=", "Login Successful!", { .token = u""_s }, false }),
    [](const auto &info) { return std::string(info.param.name); });

// The body is a fragment to look for, not the whole answer, and the address may hold "{state}".
struct RefusedCase {
    const char *name;
    const char *pathAndQuery;
    int status;
    const char *body;
};

class RefusedRequest : public BrowserSignIn, public testing::WithParamInterface<RefusedCase> { };

TEST_P(RefusedRequest, GetsItsAnswerTakesNoTokenAndTheListenerKeepsWaiting)
{
    const RefusedCase &c = GetParam();
    auto signIn = service.startExternalOAuth();

    // Most cases carry token=bad. Were such a request accepted, the sign-in would end with "bad"
    // and never reach the good callback below.
    const HttpAnswer refused = fetch(listenerUrl(c.pathAndQuery));
    EXPECT_EQ(refused.status, c.status);
    EXPECT_TRUE(refused.body.contains(c.body)) << refused.body.toStdString();

    // Arrives at the same port with the right state, which shows that the refusal neither closed
    // the listener nor used up the state.
    fetch(listenerUrl("/callback?state={state}&token=good"));
    EXPECT_EQ(testsupport::awaitTask(std::move(signIn)).token, u"good"_s);
}

// The path is checked first and exactly: a trailing slash, another case or a longer name gets 404
// even with the right state. On the right path a wrong state gets 400. "stateWithMore" sends 33
// characters whose first 32 are right, so comparing only a prefix would let it through.
INSTANTIATE_TEST_SUITE_P(Request, RefusedRequest,
    testing::Values(RefusedCase { "icon", "/favicon.ico", 404, "Not found" },
        RefusedCase { "trailingSlash", "/callback/?state={state}&token=bad", 404, "Not found" },
        RefusedCase { "otherCase", "/Callback?state={state}&token=bad", 404, "Not found" },
        RefusedCase { "longerPath", "/callbacks?state={state}&token=bad", 404, "Not found" },
        RefusedCase { "noState", "/callback?token=bad", 400, "Authentication Failed" },
        RefusedCase {
            "guessedState", "/callback?state=guess&token=bad", 400, "Authentication Failed" },
        RefusedCase {
            "stateWithMore", "/callback?state={state}0&token=bad", 400, "Authentication Failed" },
        RefusedCase { "emptyState", "/callback?state=&token=bad", 400, "Authentication Failed" }),
    [](const auto &info) { return std::string(info.param.name); });

// The page the browser shows speaks the application's language.
TEST_F(BrowserSignIn, ThePageSpeaksTheApplicationsLanguage)
{
    QWidget root;
    // Declared after its widget and kept alive through the loop, so both sign-ins run under
    // Brazilian Portuguese.
    LocalizationScope language { &root, QLocale(QLocale::Portuguese, QLocale::Brazil) };
    for (const auto &[query, heading, hint] :
        { std::tuple { "&token=t0k", "Login realizado!",
              "Você pode fechar esta aba e voltar ao aplicativo." },
            std::tuple { "&error=access_denied", "Falha na autenticação",
                "Ocorreu um erro. Tente novamente no aplicativo." } }) {
        // Each pass starts its own sign-in, because a listener closes after the callback it
        // accepts.
        auto signIn = service.startExternalOAuth();
        const HttpAnswer answer = fetch(listenerUrl("/callback?state={state}" + QByteArray(query)));
        testsupport::awaitTask(std::move(signIn));
        // The literals are UTF-8 bytes matched against raw body bytes, so the accented text is
        // found only if the page is sent as UTF-8.
        EXPECT_TRUE(answer.body.contains(QByteArray("<h1>") + heading + "</h1>"))
            << answer.body.toStdString();
        EXPECT_TRUE(answer.body.contains(hint)) << answer.body.toStdString();
        EXPECT_TRUE(answer.body.contains(R"(<html lang="pt-BR">)")) << answer.body.toStdString();
    }
}

TEST_F(BrowserSignIn, AStateFromAnotherSignInIsRefused)
{
    // Never completed; it only supplies a state that is genuine but belongs to another listener.
    // listenerUrl() below aims at the second sign-in's port.
    auto other = service.startExternalOAuth();
    const QByteArray otherState = state();
    auto signIn = service.startExternalOAuth();

    EXPECT_EQ(fetch(listenerUrl("/callback?state=" + otherState + "&token=bad")).status, 400);
    fetch(listenerUrl("/callback?state={state}&token=good"));
    EXPECT_EQ(testsupport::awaitTask(std::move(signIn)).token, u"good"_s);
}

TEST_F(BrowserSignIn, TimesOutAndClosesTheListener)
{
    // A service of its own with a 50 ms limit, sharing the fixture's registry and so its recording
    // launcher.
    SocialAuthService quick(&registry, 50ms);
    auto signIn = quick.startExternalOAuth();
    const quint16 listenerPort = port();

    try {
        testsupport::awaitTask(std::move(signIn));
        // Reached only when nothing was thrown. FAIL() also leaves the test, so the port is not
        // checked after a sign-in that ended in the wrong way.
        FAIL() << "the sign-in did not time out";
    } catch (const OAuthTimeoutError &failure) {
        EXPECT_STREQ(failure.what(), "OAuth login timed out. Please try again.");
    }
    EXPECT_FALSE(acceptsConnections(listenerPort));
}

TEST_F(BrowserSignIn, ABrowserThatDoesNotOpenFailsAtOnceAndClosesTheListener)
{
    browserOpens = false;
    auto signIn = service.startExternalOAuth();

    try {
        // One second is well below the service's own ten, so a service that went on waiting for a
        // callback could not pass here.
        testsupport::awaitTask(std::move(signIn), 1s);
        FAIL() << "the sign-in did not fail";
    } catch (const SocialAuthError &failure) {
        EXPECT_STREQ(failure.what(), "Could not launch OAuth URL");
    }
    // The launcher records the address before it answers false, so the port is known although no
    // page was opened.
    EXPECT_FALSE(acceptsConnections(port()));
}

TEST(BrowserSignInWithoutLauncher, FailsAtOnce)
{
    const plugins::Registry empty;
    SocialAuthService service(&empty);

    // Without a launcher there is nothing to open, so the failure must come within the second
    // rather than after a wait for a callback.
    EXPECT_THROW(testsupport::awaitTask(service.startExternalOAuth(), 1s), SocialAuthError);
}

TEST(Nonce, HasThirtyTwoCharactersOfTheAlphabetWithoutW)
{
    // Ten digits, 25 capitals without W, 26 small letters and three signs make 64 characters.
    const QString alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._"_s;
    QSet<QString> nonces;
    QSet<QChar> seen;
    for (int i = 0; i < 400; ++i) {
        const QString nonce = generateNonce();
        ASSERT_EQ(nonce.size(), 32) << nonce.toStdString();
        for (const QChar c : nonce) {
            ASSERT_TRUE(alphabet.contains(c)) << nonce.toStdString();
            seen.insert(c);
        }
        nonces.insert(nonce);
    }
    // A set drops repeats, so 400 entries mean that no nonce came twice.
    EXPECT_EQ(nonces.size(), 400);
    // Every one of the 64 characters turns up over 12 800 draws, unless the draw is biased.
    EXPECT_EQ(seen.size(), 64);
}

// Uses the well-known test vector for "abc": 32 hash bytes as 64 digits. The comparison is
// case-sensitive, so upper-case hex would fail.
TEST(Nonce, HashIsLowerCaseHexOfSha256)
{
    EXPECT_EQ(
        sha256Hex(u"abc"_s), u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s);
}

// The platform's Sign in with Apple, answering as told and remembering what it was asked.
class FakeAppleSignIn final : public AppleSignInPlugin {
public:
    bool isAvailable() const override
    {
        // Mutable, since the question is asked through a const method and still has to be counted.
        ++availabilityQuestions;
        return available;
    }

    QCoro::Task<AppleIdCredential> getAppleIdCredential(
        QList<AppleIdScope> scopes, QString nonce) override
    {
        // The request is recorded before a failure is thrown, so an empty askedNonce proves that
        // the plugin was never asked.
        askedScopes = scopes;
        askedNonce = nonce;
        // Thrown inside the coroutine, so the exception reaches whoever awaits the task and not
        // the code that merely calls the method.
        if (failure)
            std::rethrow_exception(failure);
        const AppleIdCredential answer = credential;
        co_return answer;
    }

    bool available = true;
    mutable int availabilityQuestions = 0;
    AppleIdCredential credential { .identityToken = u"apple-id-token"_s };
    // Null means that the plugin answers with `credential`.
    std::exception_ptr failure;
    QList<AppleIdScope> askedScopes;
    QString askedNonce;
};

class AppleSignIn : public testing::Test {
protected:
    AppleSignIn() { registry.add(QString::fromLatin1(plugins::names::kAppleSignIn), &apple); }

    // Empty when the user cancelled; other failures come out as exceptions.
    std::optional<SocialAuthCredential> signIn()
    {
        return testsupport::awaitTask(service.signInWithApple());
    }

    // The plugin and the registry are declared before the service that reaches them, so they
    // outlive it.
    FakeAppleSignIn apple;
    plugins::Registry registry;
    SocialAuthService service { &registry };
};

TEST_F(AppleSignIn, SendsTheHashedNonceAndGivesTheRawOne)
{
    const auto credential = signIn();

    ASSERT_TRUE(credential);
    EXPECT_EQ(credential->provider, u"apple"_s);
    EXPECT_EQ(credential->idToken, u"apple-id-token"_s);
    EXPECT_EQ(credential->accessToken, std::nullopt);
    EXPECT_EQ(credential->nonce.size(), 32);
    // Apple gets only the SHA-256 of the nonce, while the caller gets the raw 32 characters.
    // Whoever checks the token can then hash the raw nonce and compare; swapping the two would
    // break that check.
    EXPECT_EQ(apple.askedNonce, sha256Hex(credential->nonce));
    EXPECT_EQ(
        apple.askedScopes, (QList<AppleIdScope> { AppleIdScope::Email, AppleIdScope::FullName }));
}

TEST_F(AppleSignIn, AvailabilityIsAskedOnce)
{
    EXPECT_TRUE(service.isAppleSignInAvailable());
    EXPECT_TRUE(service.isAppleSignInAvailable());
    // The sign-in needs the availability too, so three uses share one question and the answer must
    // be remembered by the service.
    signIn();
    EXPECT_EQ(apple.availabilityQuestions, 1);
}

TEST_F(AppleSignIn, UnavailableFailsWithoutAskingTheUser)
{
    apple.available = false;
    try {
        signIn();
        FAIL() << "the sign-in did not fail";
    } catch (const SocialAuthError &failure) {
        EXPECT_STREQ(failure.what(), "Sign in with Apple is not available on this device.");
    }
    EXPECT_TRUE(apple.askedNonce.isEmpty());
}

// A placeholder registered under the plugin's name counts as unavailable: the question is answered
// with false, and only the sign-in throws.
TEST(AppleSignInOnThisDesktop, IsUnavailable)
{
    plugins::Registry registry;
    plugins::UnavailablePlugin unavailable;
    registry.add(QString::fromLatin1(plugins::names::kAppleSignIn), &unavailable);
    SocialAuthService service(&registry);

    EXPECT_FALSE(service.isAppleSignInAvailable());
    EXPECT_THROW(testsupport::awaitTask(service.signInWithApple()), SocialAuthError);
}

// Cancelled means neither credential nor exception, and PassedOn means that the plugin's own
// exception arrives unchanged.
enum class AppleOutcome { Cancelled, Credential, Unavailable, PassedOn, MissingToken };

struct AppleFailureCase {
    const char *name;
    // Makes the exception when the test runs; left empty, the plugin throws nothing.
    testsupport::CaseCall<std::exception_ptr()> failure;
    AppleOutcome outcome;
};

class AppleFailure : public AppleSignIn, public testing::WithParamInterface<AppleFailureCase> { };

TEST_P(AppleFailure, EndsAsAgreed)
{
    const AppleFailureCase &c = GetParam();
    // Called once and kept, because each call makes a new exception object and PassedOn later
    // compares identity.
    apple.failure = c.failure ? c.failure() : nullptr;
    // The plugin still answers normally here, only without a token, so the service itself has to
    // notice the gap.
    if (c.outcome == AppleOutcome::MissingToken)
        apple.credential.identityToken.reset();

    std::optional<SocialAuthCredential> credential;
    std::exception_ptr thrown;
    try {
        credential = signIn();
    } catch (...) {
        // Holds an exception of whatever type, so that the switch can judge it against the
        // expected outcome.
        thrown = std::current_exception();
    }

    switch (c.outcome) {
    case AppleOutcome::Cancelled:
        EXPECT_FALSE(thrown);
        EXPECT_EQ(credential.has_value(), false);
        break;
    case AppleOutcome::Credential:
        EXPECT_TRUE(credential.has_value());
        break;
    case AppleOutcome::Unavailable:
    case AppleOutcome::MissingToken:
        try {
            // An exception_ptr cannot be inspected directly; throwing it again lets the handlers
            // sort it by type.
            std::rethrow_exception(thrown);
        } catch (const SocialAuthError &failure) {
            EXPECT_STREQ(failure.what(),
                c.outcome == AppleOutcome::Unavailable ? "Sign in with Apple is not available."
                                                       : "Missing Apple identity token");
        } catch (...) {
            ADD_FAILURE() << "another failure";
        }
        break;
    case AppleOutcome::PassedOn:
        // Two exception_ptr values are equal only when they refer to the same exception object, so
        // wrapping the failure in another one would fail here.
        EXPECT_EQ(thrown, apple.failure);
        break;
    }
}

// Stores copies of the arguments, since the exception is built later, when the case runs.
template <typename Failure, typename... Args>
std::function<std::exception_ptr()> raising(Args... args)
{
    return [=] { return std::make_exception_ptr(Failure(args...)); };
}

// Authorization failures are sorted by code, credentials failures by their text:
// "POPUP_CLOSED_BY_USER" counts as a cancellation even inside a longer message. What fits neither
// rule is passed on, whatever its type.
INSTANTIATE_TEST_SUITE_P(Platform, AppleFailure,
    testing::Values(
        AppleFailureCase { "canceled", raising<AppleAuthorizationFailure>(u"canceled"_s, "x"),
            AppleOutcome::Cancelled },
        AppleFailureCase { "unknown", raising<AppleAuthorizationFailure>(u"unknown"_s, "x"),
            AppleOutcome::Unavailable },
        AppleFailureCase { "otherCode", raising<AppleAuthorizationFailure>(u"failed"_s, "x"),
            AppleOutcome::PassedOn },
        AppleFailureCase { "popupClosed",
            raising<AppleCredentialsFailure>("Error: POPUP_CLOSED_BY_USER"),
            AppleOutcome::Cancelled },
        AppleFailureCase { "userCancelled", raising<AppleCredentialsFailure>("user_cancelled"),
            AppleOutcome::Cancelled },
        AppleFailureCase { "otherCredentials", raising<AppleCredentialsFailure>("network down"),
            AppleOutcome::PassedOn },
        AppleFailureCase {
            "otherFailure", raising<std::runtime_error>("boom"), AppleOutcome::PassedOn },
        AppleFailureCase { "noIdentityToken", {}, AppleOutcome::MissingToken },
        AppleFailureCase { "none", {}, AppleOutcome::Credential }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
