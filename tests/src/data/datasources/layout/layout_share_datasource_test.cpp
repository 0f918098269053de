/*
 * Checks the data sources for sharing a layout and for recording design time against scripted HTTP
 * replies. One fixture builds both on the same ApiClient. The share tests cover publishing,
 * sending and revoking a link, and make sure its token reaches neither the log nor an error text.
 * The design-time tests cover report queries, the UTC start of a recorded window and the status
 * kept on a refusal. A last suite puts unusual values into the project segment of the paths.
 */
#include "data/datasources/layout/layout_share_datasource.h"
#include "data/datasources/team/design_time_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../../../core/utils/captured_log.h"
#include "../datasource_probe.h"

using namespace Qt::StringLiterals;
using dstest::bodyKeys;
using dstest::decodedQuery;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

// Both sources are built from api, so it must stay declared before them.
class LayoutShareTest : public nettest::SharedClientTest {
protected:
    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    LayoutShareDataSource shares { api };
    DesignTimeDataSource designTime { api };
};

// Covers the request and a loosely typed reply together. The body holds the scene first and the
// lifetime of 90 days second, and the client without an email leaves that field unset instead of
// failing.
TEST_F(LayoutShareTest, SharingSendsTheSceneAndItsLifetime)
{
    server.script("POST", u"/api/v1/projects/P/layout/share"_s,
        ScriptedReply::json(200,
            { { "data",
                { { "share", { { "url", "https://k.example/s/abc" }, { "view_count", 4.9 } } },
                    { "client", { { "name", "Ann" }, { "phone", "555" } } },
                    { "sms_available", "yes" } } } }));
    const LayoutShareState state = awaitTask(shares.share(u"P"_s, { { "walls", 1 } }, 90));
    EXPECT_EQ(bodyKeys(server.requests().first()),
        (std::vector<std::string> { "scene", "expires_in_days" }));
    EXPECT_EQ(server.requests().first().json()["expires_in_days"], 90);
    // The checks below dereference the link, so the test has to stop here when there is none.
    ASSERT_TRUE(state.link);
    EXPECT_EQ(state.link->url, u"https://k.example/s/abc"_s);
    // The fraction is cut off, not rounded: 4.9 views become 4.
    EXPECT_EQ(state.link->viewCount, 4);
    EXPECT_EQ(state.name, u"Ann"_s);
    EXPECT_FALSE(state.email);
    EXPECT_FALSE(state.smsAvailable) << "only JSON true makes SMS available";
}

struct ShareLinkReplyCase {
    const char *name;
    const char *reply;
};

class ShareLinkNeverLogged : public LayoutShareTest,
                             public testing::WithParamInterface<ShareLinkReplyCase> { };

// The call may succeed or throw, and either is accepted; shown then holds the state's text or the
// exception's message. Neither that text nor a captured log line may contain the token.
TEST_P(ShareLinkNeverLogged, NotInTheLogNorInAFailure)
{
    // Created before the call, as it has to be capturing when the lines are written.
    CapturedLog log("default");
    server.script("POST", u"/api/v1/projects/P/layout/share"_s,
        ScriptedReply::bytes(200, GetParam().reply, "application/json"));
    QString shown;
    try {
        shown = awaitTask(shares.share(u"P"_s, Json::object(), 30)).toText();
    } catch (const std::exception &failure) {
        shown = QString::fromUtf8(failure.what());
    }
    EXPECT_FALSE(shown.contains(u"tok-31337"_s)) << shown.toStdString();
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(u"tok-31337"_s)) << line.toStdString();
}

// The first reply is readable. The others put a wrong type next to the link or in the client,
// where an error that quoted the offending JSON would give the token away. In the last one the
// wrongly typed value is itself the token.
INSTANTIATE_TEST_SUITE_P(Replies, ShareLinkNeverLogged,
    testing::Values(
        ShareLinkReplyCase { "published", R"({"data":{"share":{"url":"https://k/s/tok-31337"}}})" },
        ShareLinkReplyCase { "unreadableCount",
            R"({"data":{"share":{"url":"https://k/s/tok-31337","view_count":"many"}}})" },
        ShareLinkReplyCase { "unreadableClient",
            R"({"data":{"share":{"url":"https://k/s/tok-31337"},"client":"tok-31337"}})" }),
    [](const auto &info) { return std::string(info.param.name); });

struct SendCase {
    const char *name;
    const char *reply;
    std::optional<QString> to; // none: a type failure
};

class ShareSendReply : public LayoutShareTest, public testing::WithParamInterface<SendCase> { };

// The sent body is compared whole, so an extra key next to channel and url would fail. It is
// checked only for replies that can be read, as the failing cases return early.
TEST_P(ShareSendReply, GivesWhereTheLinkWent)
{
    server.script("POST", u"/api/v1/projects/P/layout/share/send"_s,
        ScriptedReply::bytes(200, GetParam().reply, "application/json"));
    if (!GetParam().to) {
        EXPECT_THROW(awaitTask(shares.send(u"P"_s, u"sms"_s, u"https://k/s/t"_s)), JsonTypeError);
        return;
    }
    EXPECT_EQ(awaitTask(shares.send(u"P"_s, u"sms"_s, u"https://k/s/t"_s)), *GetParam().to);
    EXPECT_EQ(server.requests().first().json(),
        Json::parse(R"({"channel":"sms","url":"https://k/s/t"})"));
}

// A missing or null address gives empty text, because the link was sent even if the server does
// not say where. A number in its place, or no data object at all, is a type failure.
INSTANTIATE_TEST_SUITE_P(Replies, ShareSendReply,
    testing::Values(SendCase { "withAddress", R"({"data":{"to":"ann@x.io"}})", u"ann@x.io"_s },
        SendCase { "withoutTo", R"({"data":{}})", u""_s },
        SendCase { "nullTo", R"({"data":{"to":null}})", u""_s },
        SendCase { "toANumber", R"({"data":{"to":5}})", std::nullopt },
        SendCase { "noData", R"({"success":true})", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// The 204 reply carries nothing to read, so revoke must finish without looking for a data object.
TEST_F(LayoutShareTest, RevokingSendsADeleteWithoutBody)
{
    server.script(
        "DELETE", u"/api/v1/projects/P/layout/share"_s, ScriptedReply::json(204, nullptr));
    awaitTask(shares.revoke(u"P"_s));
    EXPECT_TRUE(server.requests().first().body.isEmpty());
}

// The data object comes back unchanged and without its envelope, so its content is left to the
// caller.
TEST_F(LayoutShareTest, ThePresentationIsItsDataObject)
{
    server.script("GET", u"/api/v1/projects/P/layout/presentation"_s,
        ScriptedReply::json(200, { { "data", { { "pages", 3 } } } }));
    EXPECT_EQ(awaitTask(shares.presentation(u"P"_s)), Json::parse(R"({"pages":3})"));
}

TEST_F(LayoutShareTest, ARefusedShareIsTyped)
{
    server.script("POST", u"/api/v1/projects/P/layout/share"_s,
        ScriptedReply::json(403, { { "message", "No" } }));
    EXPECT_THROW(awaitTask(shares.share(u"P"_s, Json::object(), 30)), AppException);
}

struct ReportQueryCase {
    const char *name;
    DesignTimeReportRange range;
    QString query;
};

class DesignTimeReportQuery : public LayoutShareTest,
                              public testing::WithParamInterface<ReportQueryCase> { };

// Compares the whole query, so an unset bound must leave out its key entirely; an empty "from="
// would fail. With no bounds at all the query is empty.
TEST_P(DesignTimeReportQuery, SendsOnlyTheGivenBounds)
{
    server.script("GET", u"/api/v1/reports/design-time"_s,
        ScriptedReply::json(200, { { "data", { { "total_seconds", 60 }, { "sessions", 1 } } } }));
    awaitTask(designTime.report(GetParam().range));
    EXPECT_EQ(decodedQuery(server.requests().first()), GetParam().query);
}

INSTANTIATE_TEST_SUITE_P(Ranges, DesignTimeReportQuery,
    testing::Values(ReportQueryCase { "none", {}, u""_s },
        ReportQueryCase { "projectOnly", { .projectId = u"P"_s }, u"project_id=P"_s },
        ReportQueryCase { "dates", { .from = u"2026-01-01"_s, .to = u"2026-01-31"_s },
            u"from=2026-01-01&to=2026-01-31"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// A total that is missing raises JsonMissingError instead of counting as zero, so an incomplete
// report cannot pass for one without any time.
TEST_F(LayoutShareTest, ADesignTimeReportWithoutItsTotalsIsAFailure)
{
    server.script("GET", u"/api/v1/reports/design-time"_s,
        ScriptedReply::json(200, { { "data", { { "sessions", 1 } } } }));
    EXPECT_THROW(awaitTask(designTime.report({})), JsonMissingError);
}

// The start is 14:00 at three hours behind UTC, so 17:00 with a trailing Z must be sent. The
// project id appears in the path and the user id is not sent in the body, which holds just three
// keys.
TEST_F(LayoutShareTest, RecordingAWindowSendsItsStartInUtcAndNoIds)
{
    server.script("POST", u"/api/v1/projects/P/design-time"_s, ScriptedReply::json(201, nullptr));
    // 14:00 at UTC-3.
    const DateTime start = *DateTime::parse(u"2026-03-02T14:00:00-03:00"_s);
    // The start is handed over in the machine's own time zone, so the expected text holds wherever
    // the test runs only if record converts it to UTC.
    awaitTask(designTime.record({ .projectId = u"P"_s,
        .userId = u"U"_s,
        .clientSessionId = u"S"_s,
        .startedAt = start.toLocal(),
        .seconds = 95 }));
    const Json body = server.requests().first().json();
    EXPECT_EQ(bodyKeys(server.requests().first()),
        (std::vector<std::string> { "seconds", "started_at", "client_session_id" }));
    EXPECT_EQ(body["started_at"], "2026-03-02T17:00:00.000Z");
    EXPECT_EQ(body["seconds"], 95);
}

// The exception must carry the 422, so that a caller can tell a window the server refused from one
// that never arrived.
TEST_F(LayoutShareTest, ARefusedWindowKeepsItsStatusForTheQueue)
{
    server.script("POST", u"/api/v1/projects/P/design-time"_s,
        ScriptedReply::json(422, { { "message", "Too long" } }));
    try {
        awaitTask(designTime.record({ .projectId = u"P"_s, .startedAt = DateTime::currentUtc() }));
        FAIL() << "the window was taken";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.statusCode(), 422);
    }
}

class ShareHostileSegment : public LayoutShareTest, public testing::WithParamInterface<QString> { };

TEST_P(ShareHostileSegment, IsEncodedOrRefusedBeforeAnyRequest)
{
    const QString value = GetParam();
    // Only the project id varies; the other arguments are fixed fillers. The design-time call
    // belongs here too, as its window's projectId becomes a path segment.
    const std::vector<std::pair<std::function<void()>, QString>> operations {
        { [&] { awaitTask(shares.presentation(value)); }, u"/projects/{}/layout/presentation"_s },
        { [&] { awaitTask(shares.share(value, Json::object(), 30)); },
            u"/projects/{}/layout/share"_s },
        { [&] { awaitTask(shares.send(value, u"email"_s, {})); },
            u"/projects/{}/layout/share/send"_s },
        { [&] { awaitTask(shares.revoke(value)); }, u"/projects/{}/layout/share"_s },
        { [&] {
             awaitTask(
                 designTime.record({ .projectId = value, .startedAt = DateTime::currentUtc() }));
         },
            u"/projects/{}/design-time"_s },
    };
    dstest::answerEverything(server, Json::object());
    for (const auto &[call, pattern] : operations) {
        SCOPED_TRACE(pattern.toStdString());
        // Starts each operation with an empty record, so a refused value can be recognised by the
        // absence of requests.
        server.clearRequests();
        dstest::expectOneSegmentOrRefused(server, pattern, value, call);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShareHostileSegment, testing::ValuesIn(dstest::hostilePathValues()));

} // namespace
