/*
 * Checks the API token and webhook data sources against a scripted server: the requests they send,
 * the replies they accept or reject, and where the secrets in those replies end up. The table
 * suites share one pattern, in which a case supplies a reply and a call, and the body scripts the
 * one before it runs the other. The secrets suite goes further and gathers the text of the result
 * or exception and what was written meanwhile, then searches all of it for two known strings. The
 * sample replies are shared between the suites, so changing one affects several tests.
 */
#include "data/datasources/administration/api_token_datasource.h"
#include "data/datasources/administration/webhooks_datasource.h"
#include "data/datasources/api_constants.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../request_checks.h"
#include "../secret_watch.h"

#include "support/case_call.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

// This value and the next are searched for as literal text in the secrets suite. Each has to be
// distinctive, because a value that also occurred in a name or message would be reported as a
// leak.
const QString kPlainToken = u"tvk_live_7Hq2ZpX9mW4rT1sV"_s;
const QString kSigningSecret = u"whsec_Q8nL3vB6yK0dF5jA"_s;

// The token's own record, without the plain token. Constants at this level are initialised from
// top to bottom, so it has to stay above the replies that embed it.
const Json kToken = Json::parse(
    R"({"id":"k1","name":"Zapier","created_at":"2026-01-01T00:00:00Z","updated_at":"2026-01-01T00:00:00Z"})");
// The record and the plain token are siblings under "data"; a reply with just one of them cannot
// be read.
const Json kCreatedToken { { "data", { { "token", kToken }, { "plain_token", kPlainToken } } } };
// Has no "status" on purpose of the creation test, which reads "active" from this very reply.
const Json kCreatedWebhook { { "data",
    { { "id", "w1" }, { "name", "Orders" }, { "url", "https://hooks.example/x" },
        { "events", { "order.created" } }, { "secret", kSigningSecret } } } };
// A rotation returns the secret alone under "data", with no webhook around it.
const Json kRotated { { "data", { { "secret", kSigningSecret } } } };

// API tokens and webhooks: the company's integrations, whose secrets come back once.
class IntegrationsTest : public nettest::SharedClientTest {
public:
    // Has to be declared before the two data sources, whose initialisers use it.
    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    ApiTokenDataSource tokens { api };
    WebhooksDataSource webhooks { api };
};

// An operation, the reply that lets it finish, and the request it has to send.
struct IntegrationShapeCase {
    const char *name;
    testsupport::CaseCall<void(IntegrationsTest &)> call;
    // For the creating and rotating calls this has to contain the secret, since they fail on a
    // reply without it.
    Json reply;
    dstest::Shape shape;
};

class IntegrationRequests : public IntegrationsTest,
                            public testing::WithParamInterface<IntegrationShapeCase> { };

// The reply is scripted under the same method and path that are compared later, and the count is
// asserted first so that first() has an element to return.
TEST_P(IntegrationRequests, HaveTheirShape)
{
    const IntegrationShapeCase &c = GetParam();
    server.script(c.shape.method, c.shape.path, ScriptedReply::json(200, c.reply));
    c.call(*this);
    ASSERT_EQ(server.requests().size(), 1);
    dstest::expectShape(server.requests().first(), c.shape);
}

// The optional arguments distinguish absent from empty. For a token, std::nullopt leaves the key
// out, while an empty permission list and 0 days are sent as [] and 0. The same goes for webhook
// updates, where an empty event list is sent as [].
INSTANTIATE_TEST_SUITE_P(Operations, IntegrationRequests,
    testing::Values(
        IntegrationShapeCase { "tokens", [](auto &t) { awaitTask(t.tokens.getTokens()); },
            Json { { "data", Json::array() } }, { "GET", u"/api/v1/api-tokens"_s, {}, {}, {} } },
        IntegrationShapeCase { "scopes", [](auto &t) { awaitTask(t.tokens.getScopes()); },
            Json { { "data", Json::array() } },
            { "GET", u"/api/v1/api-tokens/scopes"_s, {}, {}, {} } },
        IntegrationShapeCase { "tokenWithNameOnly",
            [](auto &t) {
                // Both optional arguments are absent, so the body is just {"name":"Zapier"}.
                awaitTask(t.tokens.createToken(u"Zapier"_s, std::nullopt, std::nullopt));
            },
            kCreatedToken, { "POST", u"/api/v1/api-tokens"_s, {}, R"({"name":"Zapier"})", {} } },
        IntegrationShapeCase { "tokenWithEverything",
            [](auto &t) {
                // The last argument is a number of days and goes out unchanged as
                // "expires_in_days":30; it is not turned into a date.
                awaitTask(t.tokens.createToken(u"Zapier"_s, QStringList { u"quotes.read"_s }, 30));
            },
            kCreatedToken,
            { "POST", u"/api/v1/api-tokens"_s, {},
                R"({"name":"Zapier","permissions":["quotes.read"],"expires_in_days":30})", {} } },
        IntegrationShapeCase { "tokenWithNoPermissions",
            [](auto &t) { awaitTask(t.tokens.createToken(u"Zapier"_s, QStringList(), 0)); },
            kCreatedToken,
            { "POST", u"/api/v1/api-tokens"_s, {},
                R"({"name":"Zapier","permissions":[],"expires_in_days":0})", {} } },
        IntegrationShapeCase { "revoke", [](auto &t) { awaitTask(t.tokens.revokeToken(u"k1"_s)); },
            Json::object(), { "POST", u"/api/v1/api-tokens/k1/revoke"_s, {}, {}, {} } },
        IntegrationShapeCase { "deleteToken",
            [](auto &t) { awaitTask(t.tokens.deleteToken(u"k1"_s)); }, Json::object(),
            { "DELETE", u"/api/v1/api-tokens/k1"_s, {}, {}, {} } },
        IntegrationShapeCase { "webhooks", [](auto &t) { awaitTask(t.webhooks.getWebhooks()); },
            Json { { "data", Json::array() } }, { "GET", u"/api/v1/webhooks"_s, {}, {}, {} } },
        IntegrationShapeCase { "events",
            [](auto &t) { awaitTask(t.webhooks.getAvailableEvents()); },
            Json { { "data", Json::array() } },
            { "GET", u"/api/v1/webhooks/events"_s, {}, {}, {} } },
        IntegrationShapeCase { "createWebhook",
            [](auto &t) {
                awaitTask(t.webhooks.createWebhook(
                    u"Orders"_s, u"https://hooks.example/x"_s, { u"order.created"_s }));
            },
            kCreatedWebhook,
            { "POST", u"/api/v1/webhooks"_s, {},
                R"({"name":"Orders","url":"https://hooks.example/x","events":["order.created"]})",
                {} } },
        IntegrationShapeCase { "updateWebhookWithNoEvents",
            [](auto &t) {
                // The type is spelled out because a bare {} would make an empty optional, which
                // means "leave the events alone". QStringList {} is a present, empty list and
                // clears them with "events":[].
                awaitTask(t.webhooks.updateWebhook(
                    u"w1"_s, u"Orders"_s, u"https://hooks.example/y"_s, QStringList {}));
            },
            Json::object(),
            { "PUT", u"/api/v1/webhooks/w1"_s, {},
                R"({"name":"Orders","url":"https://hooks.example/y","events":[]})", {} } },
        // An edit of the name alone sends the name alone.
        IntegrationShapeCase { "updateWebhookName",
            [](auto &t) {
                awaitTask(t.webhooks.updateWebhook(
                    u"w1"_s, u"Shop orders"_s, std::nullopt, std::nullopt));
            },
            Json::object(),
            { "PUT", u"/api/v1/webhooks/w1"_s, {}, R"({"name":"Shop orders"})", {} } },
        IntegrationShapeCase { "deleteWebhook",
            [](auto &t) { awaitTask(t.webhooks.deleteWebhook(u"w1"_s)); }, Json::object(),
            { "DELETE", u"/api/v1/webhooks/w1"_s, {}, {}, {} } },
        IntegrationShapeCase { "rotate",
            [](auto &t) { awaitTask(t.webhooks.rotateSecret(u"w1"_s)); }, kRotated,
            { "POST", u"/api/v1/webhooks/w1/rotate-secret"_s, {}, {}, {} } },
        IntegrationShapeCase { "test", [](auto &t) { awaitTask(t.webhooks.sendTest(u"w1"_s)); },
            Json::object(), { "POST", u"/api/v1/webhooks/w1/test"_s, {}, {}, {} } },
        IntegrationShapeCase { "deliveries",
            [](auto &t) { awaitTask(t.webhooks.getDeliveries(u"w1"_s)); },
            Json { { "data", { { "data", Json::array() } } } },
            { "GET", u"/api/v1/webhooks/w1/deliveries"_s, {}, {}, {} } },
        IntegrationShapeCase { "replay", [](auto &t) { awaitTask(t.webhooks.replay(u"d1"_s)); },
            Json::object(), { "POST", u"/api/v1/webhooks/deliveries/d1/replay"_s, {}, {}, {} } }),
    [](const auto &info) { return std::string(info.param.name); });

// The other side of the secrets suite: here the secrets have to reach the caller through the field
// or return value meant for them. Each reply is scripted right before its call.
TEST_F(IntegrationsTest, ACreatedTokenAndARotationGiveTheirSecretOnce)
{
    // Creation is answered with 201 here, while the request table uses 200; both have to count as
    // success.
    server.script("POST", u"/api/v1/api-tokens"_s, ScriptedReply::json(201, kCreatedToken));
    const ApiTokenCreateResult created
        = awaitTask(tokens.createToken(u"Zapier"_s, std::nullopt, std::nullopt));
    EXPECT_EQ(created.plainToken, kPlainToken);
    EXPECT_EQ(created.token.id, u"k1"_s);
    server.script(
        "POST", u"/api/v1/webhooks/w1/rotate-secret"_s, ScriptedReply::json(200, kRotated));
    EXPECT_EQ(awaitTask(webhooks.rotateSecret(u"w1"_s)), kSigningSecret);
    server.script("POST", u"/api/v1/webhooks"_s, ScriptedReply::json(201, kCreatedWebhook));
    // No events are passed, although the scripted reply lists one. The result is read from the
    // reply and does not depend on the arguments.
    const WebhookCreateResult webhook
        = awaitTask(webhooks.createWebhook(u"Orders"_s, u"https://hooks.example/x"_s, {}));
    EXPECT_EQ(webhook.secret, kSigningSecret);
    // The reply names no status, so this value is the default used when the key is missing.
    EXPECT_EQ(webhook.status, u"active"_s);
}

// A reply that parses as JSON but lacks something the call cannot do without.
struct WrongShapeCase {
    const char *name;
    QByteArray method;
    QString path;
    const char *body;
    testsupport::CaseCall<void(IntegrationsTest &)> call;
};

class IntegrationWrongShape : public IntegrationsTest,
                              public testing::WithParamInterface<WrongShapeCase> { };

// The transport succeeds with status 200, so the exception has to come from reading the body.
TEST_P(IntegrationWrongShape, IsATypeFailureOfTheReply)
{
    const WrongShapeCase &c = GetParam();
    server.script(c.method, c.path, ScriptedReply::bytes(200, c.body, "application/json"));
    EXPECT_THROW(c.call(*this), JsonReadError);
}

// The token list needs its "data": {} is a failure, not an empty list. One bad element spoils the
// whole result, as with the second scope, which lacks a description. Deliveries are paged, so
// their rows sit at data.data; a bare list under "data" fails, and so does a page that has just a
// total.
INSTANTIATE_TEST_SUITE_P(Replies, IntegrationWrongShape,
    testing::Values(WrongShapeCase { "tokensWithoutList", "GET", u"/api/v1/api-tokens"_s, R"({})",
                        [](auto &t) { awaitTask(t.tokens.getTokens()); } },
        WrongShapeCase { "scopeWithoutDescription", "GET", u"/api/v1/api-tokens/scopes"_s,
            R"({"data":[{"scope":"a","description":"A"},{"scope":"b"}]})",
            [](auto &t) { awaitTask(t.tokens.getScopes()); } },
        WrongShapeCase { "creationWithoutData", "POST", u"/api/v1/api-tokens"_s,
            R"({"success":true})",
            [](auto &t) {
                awaitTask(t.tokens.createToken(u"Zapier"_s, std::nullopt, std::nullopt));
            } },
        WrongShapeCase { "creationWithoutPlainToken", "POST", u"/api/v1/api-tokens"_s,
            R"({"data":{"token":{"id":"k1","name":"Z","created_at":"2026-01-01T00:00:00Z","updated_at":"2026-01-01T00:00:00Z"}}})",
            [](auto &t) {
                awaitTask(t.tokens.createToken(u"Zapier"_s, std::nullopt, std::nullopt));
            } },
        WrongShapeCase { "rotationWithoutSecret", "POST", u"/api/v1/webhooks/w1/rotate-secret"_s,
            R"({"data":{}})", [](auto &t) { awaitTask(t.webhooks.rotateSecret(u"w1"_s)); } },
        WrongShapeCase { "deliveriesAsABareList", "GET", u"/api/v1/webhooks/w1/deliveries"_s,
            R"({"data":[]})", [](auto &t) { awaitTask(t.webhooks.getDeliveries(u"w1"_s)); } },
        WrongShapeCase { "deliveryPageWithoutList", "GET", u"/api/v1/webhooks/w1/deliveries"_s,
            R"({"data":{"total":0}})",
            [](auto &t) { awaitTask(t.webhooks.getDeliveries(u"w1"_s)); } }),
    [](const auto &info) { return std::string(info.param.name); });

// Each secret-carrying operation, answered well, refused by the server with the secret in its
// reply, and answered in a shape that cannot be read although it carries the secret.
struct SecretCase {
    const char *name;
    QByteArray method;
    QString path;
    // Decides more than the reply: from 500 upwards the test also demands that something was
    // written.
    int status;
    Json reply;
    testsupport::CaseCall<QString(IntegrationsTest &)> call; // the text form of the result, if any
};

class SecretCarrying : public IntegrationsTest, public testing::WithParamInterface<SecretCase> { };

// A call may return or throw; either way its text is shown to the watch, and the checks afterwards
// are the same. That lets one body serve good replies, refusals and unreadable ones.
TEST_P(SecretCarrying, LeavesTheSecretNowhere)
{
    const SecretCase &c = GetParam();
    server.script(c.method, c.path, ScriptedReply::json(c.status, c.reply));
    // Declared outside the try block, so that it is in place before the call and still available
    // for the checks after it.
    dstest::SecretWatch watch(container);
    try {
        watch.see(c.call(*this));
    } catch (const AppException &failure) {
        // This handler has to stay ahead of the general one, because the first match wins and the
        // message and error details are reachable only here. The field errors are optional, hence
        // the test before they are dumped.
        watch.see(failure.message() + QString::fromUtf8(failure.what()));
        if (failure.errors())
            watch.see(QString::fromStdString(failure.errors()->dump()));
    } catch (const std::exception &failure) {
        watch.see(QString::fromUtf8(failure.what()));
    }
    // Guards against an empty success: if a server failure wrote nothing, the two searches below
    // would pass without having looked at anything. Refusals and unreadable replies carry no such
    // demand.
    if (c.status >= 500) {
        ASSERT_FALSE(watch.written().isEmpty()) << "the server failure reached the tickets";
    }
    // Both secrets are searched for in each case, whichever one the reply held. On failure the
    // written text is printed to show where the value turned up.
    EXPECT_FALSE(watch.leaked(kPlainToken)) << watch.written().join(u'\n').toStdString();
    EXPECT_FALSE(watch.leaked(kSigningSecret)) << watch.written().join(u'\n').toStdString();
}

// Returns the token's name and not the plain token, which the result holds rightfully; returning
// that would make the test report its own output as a leak.
const auto createToken = [](IntegrationsTest &t) {
    const ApiTokenCreateResult created
        = awaitTask(t.tokens.createToken(u"Zapier"_s, std::nullopt, std::nullopt));
    return created.token.name;
};
// Returns the text form of the whole result. The result does hold the secret, so this checks that
// toText() leaves it out.
const auto createWebhook = [](IntegrationsTest &t) {
    return awaitTask(t.webhooks.createWebhook(u"Orders"_s, u"https://hooks.example/x"_s, {}))
        .toText();
};
// The result is the secret itself, so it is dropped and an empty text is returned. What remains to
// be checked is what was written and any exception.
const auto rotate = [](IntegrationsTest &t) {
    awaitTask(t.webhooks.rotateSecret(u"w1"_s));
    return QString();
};

// A server failure that repeats the secret in its body, as a log of the raw reply would then show
// it.
const Json kEchoedToken { { "message", "Server Error" },
    { "data", { { "plain_token", kPlainToken }, { "token", kToken } } } };
// Carries the secret twice, at the top level and under "data", so hiding it in one place is not
// enough.
const Json kEchoedSecret { { "message", "Server Error" }, { "secret", kSigningSecret },
    { "data", { { "secret", kSigningSecret } } } };

// Each operation appears with a good reply, a server failure and an unreadable reply that still
// contains the secret: the token without its record, the webhook with the number 5 as its name,
// the rotation with its secret outside "data". The 422 case adds field errors, so the branch that
// dumps them has something to show.
INSTANTIATE_TEST_SUITE_P(Operations, SecretCarrying,
    testing::Values(SecretCase { "tokenCreated", "POST", u"/api/v1/api-tokens"_s, 201,
                        kCreatedToken, createToken },
        SecretCase {
            "tokenServerFailure", "POST", u"/api/v1/api-tokens"_s, 500, kEchoedToken, createToken },
        SecretCase { "tokenUnreadable", "POST", u"/api/v1/api-tokens"_s, 201,
            Json { { "data", { { "plain_token", kPlainToken } } } }, createToken },
        SecretCase { "tokenRefused", "POST", u"/api/v1/api-tokens"_s, 422,
            Json { { "message", "Invalid" }, { "errors", { { "name", { "Taken" } } } },
                { "plain_token", kPlainToken } },
            createToken },
        SecretCase {
            "webhookCreated", "POST", u"/api/v1/webhooks"_s, 201, kCreatedWebhook, createWebhook },
        SecretCase { "webhookServerFailure", "POST", u"/api/v1/webhooks"_s, 503, kEchoedSecret,
            createWebhook },
        SecretCase { "webhookUnreadable", "POST", u"/api/v1/webhooks"_s, 201,
            Json { { "data", { { "secret", kSigningSecret }, { "name", 5 } } } }, createWebhook },
        SecretCase {
            "rotated", "POST", u"/api/v1/webhooks/w1/rotate-secret"_s, 200, kRotated, rotate },
        SecretCase { "rotationServerFailure", "POST", u"/api/v1/webhooks/w1/rotate-secret"_s, 500,
            kEchoedSecret, rotate },
        SecretCase { "rotationUnreadable", "POST", u"/api/v1/webhooks/w1/rotate-secret"_s, 200,
            Json { { "secret", kSigningSecret } }, rotate }),
    [](const auto &info) { return std::string(info.param.name); });

// Each listed builder puts an id into a path, and the id has to remain a single segment whatever
// characters it holds. std::function gives the functions a common type so they fit in one list.
TEST(IntegrationPaths, KeepEveryValueInItsSegment)
{
    for (const auto &build : QList<std::function<QString(const QString &)>> {
             ApiConstants::apiTokenById, ApiConstants::apiTokenRevoke, ApiConstants::webhookById,
             ApiConstants::webhookRotateSecret, ApiConstants::webhookTest,
             ApiConstants::webhookDeliveries, ApiConstants::webhookReplay })
        dstest::expectSegmentSafe(build);
}

// The refused ids are the text "null", a step up in the path and an empty string, spread over both
// data sources. The request list is checked last, so it speaks for all three calls.
TEST_F(IntegrationsTest, ARefusedIdSendsNothing)
{
    EXPECT_THROW(awaitTask(tokens.revokeToken(u"null"_s)), AppException);
    EXPECT_THROW(awaitTask(webhooks.rotateSecret(u".."_s)), AppException);
    EXPECT_THROW(awaitTask(webhooks.replay(QString())), AppException);
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
