/*
 * Drives PaymentGatewayDatasource against a scripted HTTP server and checks both the requests it
 * sends and what its callers get back. One fixture supplies clock, client and datasource to the
 * parameterised suites; a test scripts its reply first, makes the call, then looks at the recorded
 * requests, the result or the exception. Two further suites check that credentials turn up in no
 * log, failure text or ticket, and that unusual gateway names stay within one path segment or are
 * refused.
 */
#include "data/datasources/billing/payment_gateway_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/network/unexpected_error_manager.h"
#include "core/utils/json/json_failures.h"
#include "core/utils/json/json_io.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// Keys of a gateway's own naming that no general rule recognises as secret.
constexpr const char *kGatewaySettingsText = R"({"login_id":"merchant-login-7741",
    "transaction_key":"7He21zAb9UgV79Nw","environment":"sandbox"})";
// Parsed from the same text that the table below gives as the expected body, so a key that is
// added, dropped, renamed or moved on the way out shows as a difference.
const Json kGatewaySettings = Json::parse(kGatewaySettingsText);

// StillClock has to stay the first base: bases are constructed in the order listed, and the clock
// must exist before it is handed to SharedClientTest.
class PaymentGatewayTest : protected nettest::StillClock, public nettest::SharedClientTest {
protected:
    PaymentGatewayTest()
        : SharedClientTest(clock)
    { }

    /// Past the client's memory of identical reads.
    void forgetReads() { clock->advance(1000); }

    // Built anew for each test from the client and context of the base, so a callback set on that
    // context concerns this datasource's calls.
    PaymentGatewayDatasource source { std::make_shared<ApiClient>(client, context) };
};

struct GatewayShape {
    const char *name;
    // Returns void, so a row awaits its own task inside the call; the request is complete when the
    // call returns.
    testsupport::CaseCall<void(PaymentGatewayDatasource &)> call;
    QByteArray method;
    // Without the /api/v1 prefix, which the test adds both when scripting and when comparing.
    QString path;
    const char *body; // nullptr: no body at all
};

class PaymentGatewayRequest : public PaymentGatewayTest,
                              public testing::WithParamInterface<GatewayShape> { };

TEST_P(PaymentGatewayRequest, HasItsMethodPathAndBody)
{
    const GatewayShape &c = GetParam();
    // The empty data list suits the different operations: getGateways fails without a list, and
    // testGateway hands back a body whose data is not an object as it stands.
    server.script(c.method, u"/api/v1"_s + c.path,
        ScriptedReply::json(200, Json { { "data", Json::array() } }));
    c.call(source);
    // Exactly one request also rules out a repeated or extra one, and the assertion must stop the
    // test before first() is used on an empty list.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    if (c.body) {
        // Comparing dumps makes key order count as well. The expected text is parsed first so that
        // its line breaks and spacing do not matter.
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump());
    } else {
        // Even "{}" or "null" would fail here: a nullptr row demands zero bytes.
        EXPECT_TRUE(request.body.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, PaymentGatewayRequest,
    testing::Values(GatewayShape { "list", [](auto &s) { awaitTask(s.getGateways()); }, "GET",
                        u"/payment-gateways"_s, nullptr },
        GatewayShape { "configureSendsTheSettingsAsTheyStand",
            [](auto &s) { awaitTask(s.configureGateway(u"authorize_net"_s, kGatewaySettings)); },
            "POST", u"/payment-gateways/authorize_net"_s, kGatewaySettingsText },
        GatewayShape { "update",
            [](auto &s) {
                awaitTask(s.updateGateway(u"stripe"_s, Json::parse(R"({"ach_opt_in":true})")));
            },
            "PUT", u"/payment-gateways/stripe"_s, R"({"ach_opt_in":true})" },
        GatewayShape { "testWithCredentials",
            [](auto &s) {
                // Credentials are nested under their own key, followed by the environment. In the
                // two rows after this one, an empty object and nullopt give the same body, with
                // the credentials key left out altogether.
                awaitTask(s.testGateway(
                    u"stripe"_s, Json::parse(R"({"secret_key":"sk"})"), u"sandbox"_s));
            },
            "POST", u"/payment-gateways/stripe/test"_s,
            R"({"credentials":{"secret_key":"sk"},"environment":"sandbox"})" },
        GatewayShape { "testWithEmptyCredentialsSendsOnlyTheEnvironment",
            [](auto &s) { awaitTask(s.testGateway(u"stripe"_s, Json::object(), u"live"_s)); },
            "POST", u"/payment-gateways/stripe/test"_s, R"({"environment":"live"})" },
        GatewayShape { "testWithoutCredentials",
            [](auto &s) { awaitTask(s.testGateway(u"stripe"_s, std::nullopt, u"live"_s)); }, "POST",
            u"/payment-gateways/stripe/test"_s, R"({"environment":"live"})" },
        GatewayShape { "disconnect", [](auto &s) { awaitTask(s.disconnectGateway(u"stripe"_s)); },
            "DELETE", u"/payment-gateways/stripe"_s, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

struct TestResultCase {
    const char *name;
    // Sent as raw bytes, which lets a row answer with something other than a JSON object.
    const char *body;
    const char *result; // nullptr: a type failure
};

class GatewayTestResult : public PaymentGatewayTest,
                          public testing::WithParamInterface<TestResultCase> { };

TEST_P(GatewayTestResult, MergesTheOutcomeIntoTheData)
{
    server.script("POST", u"/api/v1/payment-gateways/stripe/test"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    // Wrapped so that each branch below makes the call itself, once, with the throwing case inside
    // EXPECT_THROW.
    const auto test
        = [&] { return awaitTask(source.testGateway(u"stripe"_s, std::nullopt, u"sandbox"_s)); };
    if (!GetParam().result) {
        EXPECT_THROW(test(), JsonTypeError);
        return;
    }
    EXPECT_EQ(test().dump(), Json::parse(GetParam().result).dump());
}

// In the first row the outer success replaces the true inside data but keeps its place after
// latency_ms, and message is appended. A null outcome field adds nothing, so {"ok":1} comes back
// alone. When data is a list there is nothing to merge into and the whole body is returned.
INSTANTIATE_TEST_SUITE_P(Shapes, GatewayTestResult,
    testing::Values(
        TestResultCase { "failedWithMessage",
            R"({"success":false,"message":"Bad key","data":{"latency_ms":80,"success":true}})",
            R"({"latency_ms":80,"success":false,"message":"Bad key"})" },
        TestResultCase { "nullsAreNotAdded", R"({"success":null,"data":{"ok":1}})", R"({"ok":1})" },
        TestResultCase {
            "dataNotAnObject", R"({"success":true,"data":[1]})", R"({"success":true,"data":[1]})" },
        TestResultCase { "bodyNotAnObject", R"([1])", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PaymentGatewayTest, TheGatewayListNeedsItsDataList)
{
    // An object without data is a failure here, not an empty list of gateways.
    server.script("GET", u"/api/v1/payment-gateways"_s, ScriptedReply::json(200, Json::object()));
    EXPECT_THROW(awaitTask(source.getGateways()), JsonTypeError);
    // The next read is the same GET; with the clock standing still, the client could answer it
    // from memory and the new script would go unused.
    forgetReads();
    server.script("GET", u"/api/v1/payment-gateways"_s,
        ScriptedReply::json(
            200, Json::parse(R"({"data":[{"gateway":"stripe"},{"gateway":"pix"}]})")));
    const auto gateways = awaitTask(source.getGateways());
    ASSERT_EQ(gateways.size(), 2);
    EXPECT_EQ(gateways[1].gateway, u"pix"_s);
}

// The credentials of a gateway are the company's secrets: whatever the backend answers, they
// are left in no log, no failure text and no automatic ticket.
struct CredentialReply {
    const char *name;
    ScriptedReply reply;
    testsupport::CaseCall<void(PaymentGatewayDatasource &)> call;
};

class GatewayCredentials : public PaymentGatewayTest,
                           public testing::WithParamInterface<CredentialReply> { };

TEST_P(GatewayCredentials, AreLeftNowhere)
{
    // Configure and test use POST while update uses PUT, so both are scripted with the row's
    // reply.
    for (const QByteArray method : { "POST", "PUT" })
        server.script(method, u"/api/v1/*"_s, GetParam().reply);
    QStringList tickets;
    // Set before the call, and collects the two parts of a report that could repeat what was sent:
    // the request body and the message.
    context.unexpectedErrors->setOnUnexpectedError([&](const UnexpectedErrorContext &failure) {
        tickets << jsonio::textForm(failure.requestBody.value_or(Json()))
                << failure.message.value_or(QString());
    });
    dstest::CapturedMessages log;
    QString failureText;
    // Some rows succeed and leave failureText empty. An exception of another type is not caught
    // here and fails the test.
    try {
        GetParam().call(source);
    } catch (const AppException &failure) {
        failureText = failure.message() + QString::fromUtf8(failure.what())
            + QString::fromStdString(failure.errors().value_or(Json()).dump());
    }
    // A lost connection may be tried again by the transport.
    ASSERT_FALSE(server.requests().isEmpty());
    // Shows that the secret really left in the request; otherwise the absence checks below would
    // also pass for a call that sent nothing.
    EXPECT_TRUE(server.requests().first().body.contains("7He21zAb9UgV79Nw"));
    for (const QString &secret : { u"7He21zAb9UgV79Nw"_s, u"merchant-login-7741"_s }) {
        EXPECT_FALSE(log.all().contains(secret)) << log.all().toStdString();
        EXPECT_FALSE(failureText.contains(secret)) << failureText.toStdString();
        EXPECT_FALSE(tickets.join(u' ').contains(secret)) << tickets.join(u' ').toStdString();
    }
}

// Repeats the submitted values in the message and in a field error, the two places from which a
// failure could carry them to the caller.
const Json kEcho = Json::parse(R"({"message":"Key 7Hq93kXz2LmP55Rt refused for merchant-login-7741",
    "errors":{"transaction_key":["7He21zAb9UgV79Nw is not valid"]}})");

const auto kConfigure = [](PaymentGatewayDatasource &s) {
    awaitTask(s.configureGateway(u"authorize_net"_s, kGatewaySettings));
};
const auto kUpdate = [](PaymentGatewayDatasource &s) {
    awaitTask(s.updateGateway(u"authorize_net"_s, kGatewaySettings));
};
// The settings go in as credentials and must not be empty, since empty ones are left out of the
// body and the check on the sent request would fail.
const auto kTest = [](PaymentGatewayDatasource &s) {
    awaitTask(s.testGateway(u"authorize_net"_s, kGatewaySettings, u"sandbox"_s));
};

INSTANTIATE_TEST_SUITE_P(Replies, GatewayCredentials,
    testing::Values(
        CredentialReply { "configured", ScriptedReply::json(200, Json::object()), kConfigure },
        CredentialReply { "configureRefused", ScriptedReply::json(422, kEcho), kConfigure },
        CredentialReply { "configureServerError", ScriptedReply::json(500, kEcho), kConfigure },
        CredentialReply { "updateRefused", ScriptedReply::json(400, kEcho), kUpdate },
        CredentialReply { "updateServerError", ScriptedReply::json(500, kEcho), kUpdate },
        CredentialReply { "updateLost", ScriptedReply::drop(), kUpdate },
        CredentialReply { "testRefused", ScriptedReply::json(422, kEcho), kTest },
        CredentialReply { "testServerError", ScriptedReply::json(502, kEcho), kTest },
        CredentialReply {
            "testAnswered", ScriptedReply::json(200, Json { { "success", true } }), kTest }),
    [](const auto &info) { return std::string(info.param.name); });

struct GatewayPath {
    const char *name;
    // The {} marks the segment that the tested value fills.
    QString pattern;
    testsupport::CaseCall<void(PaymentGatewayDatasource &, const QString &)> call;
};

class PaymentGatewayHostilePath
    : public PaymentGatewayTest,
      public testing::WithParamInterface<std::tuple<GatewayPath, QString>> { };

TEST_P(PaymentGatewayHostilePath, IsOneSegmentOrRefused)
{
    // Named, not bound: clang before 16 cannot capture a structured binding.
    const auto &target = std::get<0>(GetParam());
    const QString &value = std::get<1>(GetParam());
    for (const QByteArray method : { "POST", "PUT", "DELETE" })
        server.script(method, u"/api/v1/*"_s, ScriptedReply::json(200, Json::object()));
    // The helper supplies the value and the lambda ties it to this test's datasource, so one check
    // serves the different builders.
    dstest::expectOneSegmentOrRefused(
        server, target.pattern, value, [&](const QString &v) { target.call(source, v); });
}

// Combine pairs each builder with each value. Bodies stay empty because only the path is judged.
INSTANTIATE_TEST_SUITE_P(Builders, PaymentGatewayHostilePath,
    testing::Combine(
        testing::Values(GatewayPath { "configure", u"/payment-gateways/{}"_s,
                            [](auto &s, const QString &v) {
                                awaitTask(s.configureGateway(v, Json::object()));
                            } },
            GatewayPath { "update", u"/payment-gateways/{}"_s,
                [](auto &s, const QString &v) { awaitTask(s.updateGateway(v, Json::object())); } },
            GatewayPath { "test", u"/payment-gateways/{}/test"_s,
                [](auto &s, const QString &v) {
                    awaitTask(s.testGateway(v, std::nullopt, u"sandbox"_s));
                } },
            GatewayPath { "disconnect", u"/payment-gateways/{}"_s,
                [](auto &s, const QString &v) { awaitTask(s.disconnectGateway(v)); } }),
        testing::ValuesIn(dstest::hostilePathValues())),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the value
        // itself cannot appear; the index keeps them unique, as in configure_0.
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
    });

} // namespace
