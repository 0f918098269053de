/*
 * Sends requests through the shared client to a scripted server and checks what the interceptor
 * does on both sides of the exchange. On the way out it writes headers from the request context,
 * which the tests read back from the recorded request. On the way in, a 401 may replace the token,
 * end the session or leave it alone, seen in the token holder and the stored credentials, and a
 * server error may be relayed to the unexpected-error callback. The tests set up their context
 * before they send, since both sides depend on its state.
 */
#include "core/network/auth_interceptor.h"

#include "core/utils/time/app_clock.h"
#include "network_fixture.h"

#include "support/case_call.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

namespace {

class AuthInterceptorTest : public nettest::SharedClientTest {
protected:
    // The real clock serves unless a fixture passes its own, as the 401 cases do to make the time
    // since sign-in exact.
    explicit AuthInterceptorTest(
        std::shared_ptr<const AppClock> clock = std::make_shared<const AppClock>())
        : SharedClientTest(std::move(clock))
    {
        // Answers GETs a test has not scripted; a test that needs another answer scripts the exact
        // path, which takes precedence.
        server.script("GET", u"/api/v1/*"_s, ScriptedReply::json(200, {}));
    }

    // Waits for the answer before reading the list, so the last recorded request is the one just
    // sent.
    testsupport::RecordedRequest sent(http::Headers headers = {})
    {
        send({ .method = "GET", .path = u"/projects"_s, .headers = std::move(headers) });
        return server.requests().constLast();
    }
};

// --- headers -----------------------------------------------------------------------------------

struct HeaderCase {
    const char *name;
    testsupport::CaseCall<void(const RequestContext &)> arrange;
    http::Headers callerHeaders;
    QList<QPair<QByteArray, QByteArray>> expected; // empty value: the header must be absent
};

class RequestHeaders : public AuthInterceptorTest,
                       public testing::WithParamInterface<HeaderCase> { };

TEST_P(RequestHeaders, CarryTheRequestContext)
{
    if (GetParam().arrange)
        GetParam().arrange(context);
    const testsupport::RecordedRequest request = sent(GetParam().callerHeaders);
    for (const auto &[name, value] : GetParam().expected)
        EXPECT_EQ(request.header(name), value) << name.toStdString();
}

// Returns the setter instead of calling it, because the cases are built before a fixture and its
// context exist. The values are copied in, as the parameters are gone by the time it runs.
std::function<void(const RequestContext &)> position(
    std::optional<double> lat, std::optional<double> lon, std::optional<double> accuracy)
{
    return [=](const RequestContext &c) {
        c.position->setPosition(
            HeaderPosition { .latitude = lat, .longitude = lon, .accuracy = accuracy });
    };
}

INSTANTIATE_TEST_SUITE_P(Context, RequestHeaders,
    testing::Values(HeaderCase { "nothingKnown", {}, {},
                        { { "Authorization", "" }, { "X-Screen", "" }, { "X-Screen-Route", "" },
                            { "X-App-State", "foreground" }, { "X-Facility-Id", "" },
                            { "X-Latitude", "" }, { "X-Timezone", "" } } },
        HeaderCase { "tokenReplacesTheCallersAuthorization",
            [](const RequestContext &c) { c.tokens->setToken(u"abc"_s, u"1"_s); },
            { { "Authorization", "Bearer mine" } }, { { "Authorization", "Bearer abc" } } },
        HeaderCase { "callerAuthorizationStaysWithoutToken", {},
            { { "Authorization", "Bearer mine" } }, { { "Authorization", "Bearer mine" } } },
        HeaderCase { "nonAsciiScreenAndRouteBecomeDashes",
            [](const RequestContext &c) {
                // One dash stands for each non-ASCII character, so the length in characters stays
                // the same. The override takes over X-Screen, while X-Screen-Route keeps the
                // route.
                c.screens->updateFromRoute(u"/clients/detail/Jo\u00e3o"_s);
                c.screens->setContextOverride(u"Importa\u00e7\u00e3o \u2192 CSV"_s);
            },
            {},
            { { "X-Screen", "Importa--o - CSV" }, { "X-Screen-Route", "/clients/detail/Jo-o" } } },
        HeaderCase { "background", [](const RequestContext &c) { c.appState->markBackground(); },
            {}, { { "X-App-State", "background" } } },
        HeaderCase { "facility",
            [](const RequestContext &c) {
                awaitTask(c.facilityScope->setActiveFacility(u"f-9"_s));
            },
            {}, { { "X-Facility-Id", "f-9" } } },
        HeaderCase { "emptyFacility",
            [](const RequestContext &c) { awaitTask(c.facilityScope->setActiveFacility(u""_s)); },
            {}, { { "X-Facility-Id", "" } } },
        HeaderCase { "positionWithAccuracy", position(-23.5505199, -46.63330939, 12.346), {},
            { { "X-Latitude", "-23.5505199" }, { "X-Longitude", "-46.6333094" },
                { "X-Accuracy", "12.35" } } },
        HeaderCase { "positionWithoutAccuracy", position(1.0, 2.0, std::nullopt), {},
            { { "X-Latitude", "1.0000000" }, { "X-Longitude", "2.0000000" },
                { "X-Accuracy", "" } } },
        HeaderCase { "accuracyWithoutLongitude", position(1.0, std::nullopt, 5.0), {},
            { { "X-Latitude", "" }, { "X-Longitude", "" }, { "X-Accuracy", "" } } },
        HeaderCase { "languageAndTimeZone",
            [](const RequestContext &c) {
                // The locale's underscore becomes a hyphen in Accept-Language: pt_BR is sent as
                // pt-BR.
                c.locale->setLocale(u"pt_BR"_s);
                c.timezone->setTimezone(u"America/Sao_Paulo"_s);
            },
            {}, { { "Accept-Language", "pt-BR" }, { "X-Timezone", "America/Sao_Paulo" } } },
        HeaderCase { "callerLanguageAndTimeZoneStay",
            [](const RequestContext &c) {
                c.locale->setLocale(u"pt_BR"_s);
                c.timezone->setTimezone(u"America/Sao_Paulo"_s);
            },
            { { "Accept-Language", "es-ES" }, { "X-Timezone", "UTC" } },
            { { "Accept-Language", "es-ES" }, { "X-Timezone", "UTC" } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AuthInterceptorTest, AnotherContainersSessionStaysOutOfTheHeaders)
{
    providertest::ScratchContainer other;
    const RequestContext theirs = other.container.read(requestContextProvider);
    theirs.tokens->setToken(u"theirs"_s, u"9"_s);
    theirs.screens->updateFromRoute(u"/clients"_s);
    theirs.appState->markBackground();

    // Both containers are alive at this point, so state shared between them would show up in these
    // headers.
    const testsupport::RecordedRequest request = sent();
    EXPECT_EQ(request.header("Authorization"), "");
    EXPECT_EQ(request.header("X-Screen-Route"), "");
    EXPECT_EQ(request.header("X-App-State"), "foreground");
}

// --- 401 ---------------------------------------------------------------------------------------

struct RejectionCase {
    // The defaults describe a 401 that changes nothing: the request carries token `old` of user
    // `u1`, and afterwards that token is still held. A case names just what departs from this.
    const char *name;
    QString path = u"/projects"_s;
    bool carriesToken = true;
    // Unset means no sign-in was marked, so the short grace after one does not apply.
    std::optional<qint64> signedInMsAgo;
    // What the credential store holds, which can differ from the token in memory: `new` may be
    // stored while the request goes out with `old`.
    std::optional<QString> storedToken;
    std::optional<QString> storedUserId;
    std::optional<QString> cachedUserId = u"u1"_s;
    bool loggingOut = false;
    /// The refusal's `error_code`, when it gives one.
    const char *errorCode = nullptr;
    // Outcome
    bool sessionEnds = false;
    bool endsAsExpired = false;
    // Not used when `carriesToken` is false; no token is expected then.
    std::optional<QString> tokenAfter = u"old"_s;
    // When false, both stored values must be exactly as the case put them there.
    bool storageCleared = false;
};

class TokenRejection : protected nettest::StillClock,
                       public AuthInterceptorTest,
                       public testing::WithParamInterface<RejectionCase> {
protected:
    TokenRejection()
        : AuthInterceptorTest(clock)
    { }

    void store(const QString &key, const std::optional<QString> &value)
    {
        // An unset value leaves the key unwritten, which is how a case gets an empty store.
        if (value)
            awaitTask(context.credentials->write(key, *value));
    }
    std::optional<QString> stored(const QString &key)
    {
        return awaitTask(context.credentials->read(key));
    }
};

// The token the request carried is weighed against the stored one. With `old` sent and `new`
// stored for the same user, `new` is taken over and the session goes on. With `new` stored for
// another user, or no user known in memory, the session ends but the store keeps its entries. With
// `old` stored, or nothing, the session ends and the store is emptied.
TEST_P(TokenRejection, EndsTheSessionOnlyWhenTheTokenReallyEnded)
{
    const RejectionCase &c = GetParam();
    server.script("GET", u"/api/v1"_s + c.path,
        ScriptedReply::json(401,
            c.errorCode ? nlohmann::ordered_json { { "success", false },
                { "message", "Your session has expired. Sign in again." },
                { "error_code", c.errorCode } }
                        : nlohmann::ordered_json {}));
    store(u"auth_token"_s, c.storedToken);
    store(u"user_id"_s, c.storedUserId);
    if (c.carriesToken)
        context.tokens->setToken(u"old"_s, c.cachedUserId);
    if (c.signedInMsAgo) {
        context.tokens->markAuthenticated();
        // Moves the clock after the sign-in is marked, so the gap at sending time is exactly this
        // value.
        clock->advance(*c.signedInMsAgo);
    }
    context.tokens->markLoggingOut(c.loggingOut);
    int invalidations = 0;
    context.tokens->setOnTokenInvalidated([&] { ++invalidations; });

    EXPECT_EQ(send({ .method = "GET", .path = c.path }), 401);
    QCoreApplication::processEvents();

    // The count catches a callback that fires twice for one refusal, not only one that fails to
    // fire.
    EXPECT_EQ(invalidations, c.sessionEnds ? 1 : 0);
    if (c.sessionEnds)
        EXPECT_EQ(context.tokens->refusedAsExpired(), c.endsAsExpired);
    EXPECT_EQ(context.tokens->currentToken(), c.carriesToken ? c.tokenAfter : std::nullopt);
    EXPECT_EQ(stored(u"auth_token"_s), c.storageCleared ? std::nullopt : c.storedToken);
    EXPECT_EQ(stored(u"user_id"_s), c.storageCleared ? std::nullopt : c.storedUserId);
}

// A 401 from a login path concerns the credentials sent there and leaves the held token alone. The
// grace after sign-in is exclusive: at 4999 ms the refusal is ignored, at 5000 ms it ends the
// session. During logout the store is emptied, yet no invalidation is announced. The
// `session_expired` code makes the end count as expired; `unauthenticated` or no code does not.
INSTANTIATE_TEST_SUITE_P(Cases, TokenRejection,
    testing::Values(RejectionCase { .name = "newerTokenOfTheSameUserIsAdopted",
                        .storedToken = u"new"_s,
                        .storedUserId = u"u1"_s,
                        .tokenAfter = u"new"_s },
        RejectionCase { .name = "newerTokenOfAnotherUserEndsTheSessionKeepingStorage",
            .storedToken = u"new"_s,
            .storedUserId = u"u2"_s,
            .sessionEnds = true,
            .tokenAfter = std::nullopt },
        RejectionCase { .name = "newerTokenWithNoCachedUserEndsTheSession",
            .storedToken = u"new"_s,
            .storedUserId = u"u1"_s,
            .cachedUserId = std::nullopt,
            .sessionEnds = true,
            .tokenAfter = std::nullopt },
        RejectionCase { .name = "sameTokenStoredIsDeleted",
            .storedToken = u"old"_s,
            .storedUserId = u"u1"_s,
            .sessionEnds = true,
            .tokenAfter = std::nullopt,
            .storageCleared = true },
        RejectionCase { .name = "nothingStored",
            .sessionEnds = true,
            .tokenAfter = std::nullopt,
            .storageCleared = true },
        RejectionCase { .name = "expiredSessionEndsAsExpired",
            .storedToken = u"old"_s,
            .storedUserId = u"u1"_s,
            .errorCode = "session_expired",
            .sessionEnds = true,
            .endsAsExpired = true,
            .tokenAfter = std::nullopt,
            .storageCleared = true },
        RejectionCase { .name = "unknownTokenEndsAsEndedElsewhere",
            .storedToken = u"old"_s,
            .storedUserId = u"u1"_s,
            .errorCode = "unauthenticated",
            .sessionEnds = true,
            .tokenAfter = std::nullopt,
            .storageCleared = true },
        RejectionCase {
            .name = "wrongPasswordAtLogin", .path = u"/auth/login"_s, .storedToken = u"old"_s },
        RejectionCase {
            .name = "socialLogin", .path = u"/auth/social/login"_s, .storedToken = u"old"_s },
        RejectionCase {
            .name = "requestWithoutToken", .carriesToken = false, .storedToken = u"x"_s },
        RejectionCase { .name = "justAfterSignIn", .signedInMsAgo = 4999, .storedToken = u"old"_s },
        RejectionCase { .name = "fiveSecondsAfterSignIn",
            .signedInMsAgo = 5000,
            .storedToken = u"old"_s,
            .sessionEnds = true,
            .tokenAfter = std::nullopt,
            .storageCleared = true },
        RejectionCase { .name = "duringLogout",
            .storedToken = u"old"_s,
            .loggingOut = true,
            .storageCleared = true }),
    [](const auto &info) { return std::string(info.param.name); });

// --- server errors -----------------------------------------------------------------------------

struct ServerErrorCase {
    const char *name;
    QByteArray method;
    QString path;
    int status;
    nlohmann::ordered_json responseBody;
    bool relayed;
    // Matters only when `relayed` is true: false means the report arrives with its request body
    // left out.
    bool withRequestBody = true;
};

class ServerErrors : public AuthInterceptorTest,
                     public testing::WithParamInterface<ServerErrorCase> { };

TEST_P(ServerErrors, AreRelayedUnlessPassingOrExcluded)
{
    const ServerErrorCase &c = GetParam();
    server.script(c.method, u"/api/v1"_s + c.path, ScriptedReply::json(c.status, c.responseBody));
    QList<UnexpectedErrorContext> relayed;
    context.unexpectedErrors->setOnUnexpectedError(
        [&](const UnexpectedErrorContext &context) { relayed.append(context); });

    // Every case sends a body, GET included, so a report without one shows that the interceptor
    // dropped it.
    send({ .method = c.method,
        .path = c.path,
        .body = nlohmann::ordered_json { { "amount", 10 } } });

    ASSERT_EQ(relayed.size(), c.relayed ? 1 : 0);
    if (!c.relayed)
        return;
    EXPECT_EQ(relayed[0].method, QString::fromLatin1(c.method));
    // The path is reported as the caller gave it, without the /api/v1 prefix.
    EXPECT_EQ(relayed[0].path, c.path);
    EXPECT_EQ(relayed[0].statusCode, c.status);
    EXPECT_EQ(relayed[0].requestBody.has_value(), c.withRequestBody);
    EXPECT_EQ(relayed[0].responseBody, c.responseBody);
}

// Contains both marks of the error: `bootstrap/cache` and the failed open. With only the first, as
// in `deployingOnlyHalf`, the 500 is relayed.
const auto kDeploying = nlohmann::ordered_json { { "message",
    "include(bootstrap/cache/packages.php): Failed to open stream: denied" } };

// 500 and 501 are relayed; 502, 503, 504, 521 and 523 are not, nor is a 404. Errors on the payment
// paths are still reported, but without the request body.
INSTANTIATE_TEST_SUITE_P(Statuses, ServerErrors,
    testing::Values(ServerErrorCase { "internalError", "GET", u"/projects"_s, 500,
                        { { "message", "boom" } }, true },
        ServerErrorCase {
            "notImplemented", "POST", u"/projects"_s, 501, { { "message", "x" } }, true },
        ServerErrorCase { "badGateway", "GET", u"/projects"_s, 502, {}, false },
        ServerErrorCase { "unavailable", "GET", u"/projects"_s, 503, {}, false },
        ServerErrorCase { "gatewayTimeout", "GET", u"/projects"_s, 504, {}, false },
        ServerErrorCase { "originDown", "GET", u"/projects"_s, 521, {}, false },
        ServerErrorCase { "originUnreachable", "GET", u"/projects"_s, 523, {}, false },
        ServerErrorCase { "clientError", "GET", u"/projects"_s, 404, {}, false },
        ServerErrorCase { "supportPath", "POST", u"/support/tickets"_s, 500, {}, false },
        ServerErrorCase { "deploying", "GET", u"/projects"_s, 500, kDeploying, false },
        ServerErrorCase { "deployingOnlyHalf", "GET", u"/projects"_s, 500,
            { { "message", "bootstrap/cache missing" } }, true },
        ServerErrorCase { "paymentsBodyLeftOut", "POST", u"/invoices/4/payments"_s, 500,
            { { "message", "x" } }, true, false },
        ServerErrorCase {
            "chargeBodyLeftOut", "POST", u"/charge"_s, 500, { { "message", "x" } }, true, false },
        ServerErrorCase { "gatewaySettingsLeftOut", "PUT", u"/payment-gateways/stripe"_s, 500,
            { { "message", "x" } }, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AuthInterceptorTest, RelayedRequestBodiesCarryNoSecrets)
{
    server.script("POST", u"/api/v1/auth/register"_s, ScriptedReply::json(500, {}));
    std::optional<UnexpectedErrorContext> relayed;
    context.unexpectedErrors->setOnUnexpectedError(
        [&](const UnexpectedErrorContext &context) { relayed = context; });

    send({ .method = "POST",
        .path = u"/auth/register"_s,
        .body = nlohmann::ordered_json { { "email", "a@b.c" }, { "password", "hunter2" },
            { "profile", { { "api_token", "t0k" } } } } });

    ASSERT_TRUE(relayed && relayed->requestBody);
    // Searching the dumped text finds a value at any depth and under any key: one secret sits at
    // the top and one inside `profile`. The email must survive, or an emptied body would pass too.
    const std::string text = relayed->requestBody->dump();
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_EQ(text.find("t0k"), std::string::npos);
    EXPECT_NE(text.find("a@b.c"), std::string::npos);
}

TEST(HeaderSafe, ReplacesEachCharacterOutsidePrintableAscii)
{
    // The emoji is two UTF-16 units but gives one dash, and the tab gives the other. `~` is the
    // last printable ASCII character and stays.
    EXPECT_EQ(headerSafe(u"Caf\u00e9 \U0001F600\ttab~"_s), QByteArray("Caf- --tab~"));
}

} // namespace
