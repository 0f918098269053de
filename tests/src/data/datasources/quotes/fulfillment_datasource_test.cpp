/*
 * Exercises FulfillmentDataSource against a scripted server, covering orders, deliveries, claims,
 * the projects summary and file exports. The request table uses one broad reply for all its
 * operations, since it looks only at what was sent; the tests after it script exact replies to pin
 * down which shapes read, which fail and with which exception. Exports get their own tests because
 * they return raw bytes, must be fetched anew on each call and accept only certain formats. Path
 * encoding is checked twice, directly on the endpoint definitions and then through the data source
 * with a shared set of awkward values.
 */
#include "data/datasources/quotes/fulfillment_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "data/datasources/quotes/quotes_api.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// Enough for every reader of this data source: an order, a claim, an e-mail, a delivery id.
const Json kAnyRecord = Json::parse(R"({"success":true,"data":{"order":{"id":"o1"},"id":"d1",
    "delivery_id":"d1","kind":"damaged","subject":"S","body":"B"}})");

// setClaimStatus takes the delivery id and the claim id from this record and only the order id as
// an argument, so both ids set here end up in the request path.
ClaimRecord claimOnDelivery(const QString &deliveryId, const QString &claimId)
{
    ClaimRecord claim;
    claim.id = claimId;
    claim.deliveryId = deliveryId;
    claim.kind = u"damaged"_s;
    return claim;
}

class FulfillmentTest : public nettest::SharedClientTest {
protected:
    // Covers the three methods that the operations in this file use. A case with another method,
    // such as DELETE, would find no scripted reply until it is added here.
    void answerEverything(const ScriptedReply &reply)
    {
        for (const QByteArray method : { "GET", "POST", "PATCH" })
            server.script(method, u"/api/v1/*"_s, reply);
    }

    FulfillmentDataSource source { std::make_shared<ApiClient>(client, context) };
};

// The path is written without /api/v1, which the test puts in front before comparing.
struct FulfillmentShape {
    const char *name;
    testsupport::CaseCall<void(FulfillmentDataSource &)> call;
    QByteArray method;
    QString path;
    const char *body; // nullptr: no body at all
};

class FulfillmentRequest : public FulfillmentTest,
                           public testing::WithParamInterface<FulfillmentShape> { };

TEST_P(FulfillmentRequest, HasItsMethodPathAndBody)
{
    const FulfillmentShape &c = GetParam();
    answerEverything(ScriptedReply::json(200, kAnyRecord));
    // The failure that may be ignored comes from reading the reply, by which time the request is
    // already recorded. Exceptions of unrelated types are not caught and fail the test.
    try {
        c.call(source);
    } catch (const JsonReadError &) {
        // The summary reads another reply; only the request matters here.
    }
    // Has to stop the test on a wrong count, because first() needs at least one request.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    // Holds for the whole table: none of these operations may put anything in the query.
    EXPECT_TRUE(request.query.isEmpty());
    if (c.body) {
        // Both sides are compared as dumped text and Json keeps the written key order, so a body
        // with the right values in another order fails.
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump());
    } else {
        EXPECT_TRUE(request.body.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, FulfillmentRequest,
    testing::Values(FulfillmentShape { "get", [](auto &s) { awaitTask(s.get(u"o1"_s)); }, "GET",
                        u"/orders/o1/fulfillment"_s, nullptr },
        FulfillmentShape { "projectsSummary", [](auto &s) { awaitTask(s.projectsSummary()); },
            "GET", u"/fulfillment/projects"_s, nullptr },
        FulfillmentShape { "emailPreview",
            [](auto &s) {
                awaitTask(s.emailPreview(u"o1"_s, u"d1"_s, { u"c1"_s, u"c2"_s }));
            },
            "POST", u"/orders/o1/deliveries/d1/claims/email-preview"_s,
            R"({"claim_ids":["c1","c2"]})" },
        FulfillmentShape { "exportCsv", [](auto &s) { awaitTask(s.exportFile(u"o1"_s, u"csv"_s)); },
            "GET", u"/orders/o1/fulfillment/export.csv"_s, nullptr },
        FulfillmentShape { "updateSendsTheFieldsAsTheyStand",
            [](auto &s) {
                // The explicit null has to survive: eta must reach the server as null and not be
                // dropped from the body, which would be a different patch.
                awaitTask(s.update(u"o1"_s, Json::parse(R"({"eta":null,"dealer_po":"P-1"})")));
            },
            "PATCH", u"/orders/o1/fulfillment"_s, R"({"eta":null,"dealer_po":"P-1"})" },
        FulfillmentShape { "recordDelivery",
            [](auto &s) {
                awaitTask(s.recordDelivery(
                    u"o1"_s, Json::parse(R"({"received_at":"2024-05-01T10:00:00Z","items":[]})")));
            },
            "POST", u"/orders/o1/deliveries"_s,
            R"({"received_at":"2024-05-01T10:00:00Z","items":[]})" },
        FulfillmentShape { "createClaim",
            [](auto &s) {
                awaitTask(s.createClaim(u"o1"_s, u"d1"_s, Json::parse(R"({"kind":"missing"})")));
            },
            "POST", u"/orders/o1/deliveries/d1/claims"_s, R"({"kind":"missing"})" },
        FulfillmentShape { "claimStatusOnTheClaimsOwnDelivery",
            [](auto &s) {
                // The claim names delivery d7 and claim c3, and the path must use both. The order
                // o1 comes from the separate argument.
                awaitTask(
                    s.setClaimStatus(claimOnDelivery(u"d7"_s, u"c3"_s), u"o1"_s, u"resolved"_s));
            },
            "PATCH", u"/orders/o1/deliveries/d7/claims/c3"_s, R"({"status":"resolved"})" },
        FulfillmentShape { "sendClaimsInItsOrder",
            [](auto &s) {
                // The argument order differs from the body order. The call takes body, claim ids,
                // subject, recipient, while the JSON holds claim_ids, to, subject, body. Several
                // arguments are plain strings that the compiler would let you swap, so distinct
                // values are used to show a mix-up.
                awaitTask(s.sendClaims(u"o1"_s, u"d1"_s, u"Body"_s, { u"c1"_s }, u"Subject"_s,
                    u"supplier@example.com"_s));
            },
            "POST", u"/orders/o1/deliveries/d1/claims/send"_s,
            R"({"claim_ids":["c1"],"to":"supplier@example.com","subject":"Subject","body":"Body"})" }),
    [](const auto &info) { return std::string(info.param.name); });

// The count is the number of projects in the map; a case without one expects JsonTypeError.
struct SummaryCase {
    const char *name;
    const char *body;
    std::optional<qsizetype> projects; // none: a type failure
};

class ProjectsSummaryReply : public FulfillmentTest,
                             public testing::WithParamInterface<SummaryCase> { };

TEST_P(ProjectsSummaryReply, ReadsAMapOrNothing)
{
    server.script("GET", u"/api/v1/fulfillment/projects"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    if (!GetParam().projects) {
        EXPECT_THROW(awaitTask(source.projectsSummary()), JsonTypeError);
        return;
    }
    // Reached only when a count is expected, so the call is made once in either branch.
    const auto summary = awaitTask(source.projectsSummary());
    EXPECT_EQ(summary.size(), *GetParam().projects);
}

// A data that is a list, null or missing reads as an empty summary. Once data is an object its
// values must be objects too, so "p1":"ordered" is a type failure, as is a reply whose top level
// is an array.
INSTANTIATE_TEST_SUITE_P(Shapes, ProjectsSummaryReply,
    testing::Values(SummaryCase { "dataList", R"({"data":[{"order_id":"o"}]})", 0 },
        SummaryCase { "dataNull", R"({"data":null})", 0 }, SummaryCase { "noData", R"({})", 0 },
        SummaryCase { "twoProjects",
            R"({"data":{"p1":{"order_id":"o1","order_status":"ordered"},
                "p2":{"order_id":"o2","order_status":"delivered","open_claims":2}}})",
            2 },
        SummaryCase { "valueNotAnObject", R"({"data":{"p1":"ordered"}})", std::nullopt },
        SummaryCase { "bodyNotAnObject", R"([])", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FulfillmentTest, ProjectsSummaryKeysEachProjectById)
{
    server.script("GET", u"/api/v1/fulfillment/projects"_s,
        ScriptedReply::json(
            200, Json::parse(R"({"data":{"p2":{"order_id":"o2","order_status":"delivered",
                "open_claims":2}}})")));
    const auto summary = awaitTask(source.projectsSummary());
    // Looks the project up by its key in the reply, p2. A lookup under a wrong key would give a
    // default record, and these comparisons would then fail.
    EXPECT_EQ(summary.value(u"p2"_s).orderId, u"o2"_s);
    EXPECT_EQ(summary.value(u"p2"_s).openClaims, 2);
}

// The number 12 must not be turned into the text "12"; it is refused with JsonTypeError. The
// second reply differs in having a text id, and that id is what recordDelivery returns.
TEST_F(FulfillmentTest, ADeliveryIdThatIsNoTextIsATypeFailure)
{
    server.script("POST", u"/api/v1/orders/o1/deliveries"_s,
        ScriptedReply::json(201, Json::parse(R"({"data":{"id":12}})")));
    EXPECT_THROW(awaitTask(source.recordDelivery(u"o1"_s, Json::object())), JsonTypeError);
    server.script("POST", u"/api/v1/orders/o1/deliveries"_s,
        ScriptedReply::json(201, Json::parse(R"({"data":{"id":"d9"}})")));
    EXPECT_EQ(awaitTask(source.recordDelivery(u"o1"_s, Json::object())), u"d9"_s);
}

TEST_F(FulfillmentTest, ExportGivesTheBytesAndTheTextExportDecodesThemStrictly)
{
    const QString path = u"/api/v1/orders/o1/fulfillment/export.txt"_s;
    // This one scripted reply serves both exports below, the raw one and the decoded one, as they
    // share a path.
    server.script("GET", path, ScriptedReply::bytes(200, "", "text/plain"));
    EXPECT_TRUE(awaitTask(source.exportFile(u"o1"_s, u"txt"_s)).isEmpty());
    EXPECT_EQ(awaitTask(source.exportText(u"o1"_s)), QString());

    // The accented letters take two bytes each in UTF-8, so the comparison fails if the bytes are
    // decoded one by one as Latin-1.
    server.script("GET", path, ScriptedReply::bytes(200, "Caixa 1: ação\n", "text/plain"));
    EXPECT_EQ(awaitTask(source.exportText(u"o1"_s)), u"Caixa 1: ação\n"_s);

    // The bytes ff and fe cannot occur in UTF-8, and the text export must throw instead of putting
    // in replacement characters. Keep the space after \xfe: a digit directly behind it would be
    // read as part of the escape.
    server.script("GET", path, ScriptedReply::bytes(200, "Box \xff\xfe 1", "text/plain"));
    EXPECT_THROW(awaitTask(source.exportText(u"o1"_s)), std::range_error);
}

// Two different replies are queued for the same GET. If the second export were served from a
// remembered read, it would return "a,b\n" again and the last comparison would fail.
TEST_F(FulfillmentTest, ExportIsNeverAnsweredFromTheReadMemory)
{
    const QString path = u"/api/v1/orders/o1/fulfillment/export.csv"_s;
    server.script("GET", path, ScriptedReply::bytes(200, "a,b\n", "text/csv"));
    server.script("GET", path, ScriptedReply::bytes(200, "a,b\n1,2\n", "text/csv"));
    EXPECT_EQ(awaitTask(source.exportFile(u"o1"_s, u"csv"_s)), QByteArray("a,b\n"));
    EXPECT_EQ(awaitTask(source.exportFile(u"o1"_s, u"csv"_s)), QByteArray("a,b\n1,2\n"));
}

class ExportFormat : public FulfillmentTest, public testing::WithParamInterface<QString> { };

TEST_P(ExportFormat, OutsideTheNamedFormatsIsRefusedBeforeAnyRequest)
{
    // The server would answer any GET with success, so the exception can only come from the data
    // source itself. The empty request list confirms that nothing was sent.
    server.script("GET", u"/api/v1/*"_s, ScriptedReply::bytes(200, "x", "text/plain"));
    EXPECT_THROW(awaitTask(source.exportFile(u"o1"_s, GetParam())), AppException);
    EXPECT_TRUE(server.requests().isEmpty());
}

// "CSV" is refused although "csv" is accepted, so the match is case-sensitive. "csv/../x" and
// "csv?x=1" begin with an accepted format, so comparing only the start of the text would let them
// through.
INSTANTIATE_TEST_SUITE_P(Formats, ExportFormat,
    testing::Values(
        u"pdf"_s, u"CSV"_s, u"csv/../x"_s, u"csv?x=1"_s, u""_s, u"null"_s, u".."_s, u"%2e"_s));

// Each failure uses its own order id or path, so the replies cannot be mixed up. A 404 and a
// dropped connection become app exceptions, while replies of the wrong shape keep their JSON
// exception types.
TEST_F(FulfillmentTest, TransportFailuresAreTypedAndWrongShapesPassUnchanged)
{
    server.script("GET", u"/api/v1/orders/o1/fulfillment"_s,
        ScriptedReply::json(404, Json { { "message", "No order" } }));
    // Written as try and catch instead of EXPECT_THROW because the server's message has to be
    // checked as well. ADD_FAILURE is reached only when nothing was thrown.
    try {
        awaitTask(source.get(u"o1"_s));
        ADD_FAILURE() << "no failure";
    } catch (const NotFoundException &failure) {
        EXPECT_EQ(failure.message(), u"No order"_s);
    }
    server.script("GET", u"/api/v1/orders/o2/fulfillment"_s, ScriptedReply::drop());
    EXPECT_THROW(awaitTask(source.get(u"o2"_s)), AppException);
    server.script("GET", u"/api/v1/orders/o3/fulfillment"_s,
        ScriptedReply::json(200, Json { { "order", 7 } }));
    EXPECT_THROW(awaitTask(source.get(u"o3"_s)), JsonTypeError);
    // The reply has the right envelope, but the claim in it holds nothing except an id, which is
    // not enough to read it.
    server.script("POST", u"/api/v1/orders/o3/deliveries/d1/claims"_s,
        ScriptedReply::json(201, Json { { "data", { { "id", "c1" } } }, { "success", true } }));
    EXPECT_THROW(awaitTask(source.createClaim(u"o3"_s, u"d1"_s, Json::object())), JsonReadError);
}

TEST(FulfillmentPaths, EncodeEveryValueAsOneSegment)
{
    const QString hostile = u"a/b?c#d"_s;
    const QString encoded = u"a%2Fb%3Fc%23d"_s;
    EXPECT_EQ(quotesapi::orderFulfillmentExport.path(hostile, hostile),
        u"/orders/"_s + encoded + u"/fulfillment/export."_s + encoded);
    // One arg call fills all three %1 markers. Do not chain a second arg here: the inserted text
    // contains sequences such as %2F, whose %2 would then be taken for another marker.
    EXPECT_EQ(quotesapi::deliveryClaimById.path(hostile, hostile, hostile),
        u"/orders/%1/deliveries/%1/claims/%1"_s.arg(encoded));
    EXPECT_EQ(quotesapi::deliveryClaimsEmailPreview.path(hostile, u"d"_s),
        u"/orders/%1/deliveries/d/claims/email-preview"_s.arg(encoded));
    EXPECT_EQ(quotesapi::deliveryClaimsSend.path(u"o"_s, hostile),
        u"/orders/o/deliveries/%1/claims/send"_s.arg(encoded));
    // Percent-encoding leaves dots as they are, so ".." cannot be made harmless by encoding and
    // path throws instead.
    EXPECT_THROW(quotesapi::orderFulfillmentExport.path(u"o"_s, u".."_s), AppException);
}

// The {} in the pattern shows which segment call fills with the tested value; the other segments
// are fixed in the lambda.
struct FulfillmentPath {
    const char *name;
    QString pattern;
    testsupport::CaseCall<void(FulfillmentDataSource &, const QString &)> call;
};

// Combine yields tuples, so the parameter is a pair of path case and value, and the test runs for
// each pairing of the two.
class FulfillmentHostilePath
    : public FulfillmentTest,
      public testing::WithParamInterface<std::tuple<FulfillmentPath, QString>> { };

TEST_P(FulfillmentHostilePath, IsOneSegmentOrRefused)
{
    // Named, not bound: clang before 16 cannot capture a structured binding.
    const auto &target = std::get<0>(GetParam());
    const QString &value = std::get<1>(GetParam());
    answerEverything(ScriptedReply::json(200, kAnyRecord));
    dstest::expectOneSegmentOrRefused(
        server, target.pattern, value, [&](const QString &v) { target.call(source, v); });
}

// setClaimStatus appears twice because two of its path segments come from the claim record: one
// case varies the claim id, the other the delivery id.
INSTANTIATE_TEST_SUITE_P(Builders, FulfillmentHostilePath,
    testing::Combine(
        testing::Values(
            FulfillmentPath { "order", u"/orders/{}/fulfillment"_s,
                [](auto &s, const QString &v) { awaitTask(s.update(v, Json::object())); } },
            FulfillmentPath { "exportOrder", u"/orders/{}/fulfillment/export.csv"_s,
                [](auto &s, const QString &v) { awaitTask(s.exportFile(v, u"csv"_s)); } },
            FulfillmentPath { "deliveries", u"/orders/{}/deliveries"_s,
                [](auto &s, const QString &v) { awaitTask(s.recordDelivery(v, Json::object())); } },
            FulfillmentPath { "claimsOfDelivery", u"/orders/o1/deliveries/{}/claims"_s,
                [](auto &s, const QString &v) {
                    awaitTask(s.createClaim(u"o1"_s, v, Json::object()));
                } },
            FulfillmentPath { "claim", u"/orders/o1/deliveries/d1/claims/{}"_s,
                [](auto &s, const QString &v) {
                    awaitTask(s.setClaimStatus(claimOnDelivery(u"d1"_s, v), u"o1"_s, u"open"_s));
                } },
            FulfillmentPath { "claimDelivery", u"/orders/o1/deliveries/{}/claims/c1"_s,
                [](auto &s, const QString &v) {
                    awaitTask(s.setClaimStatus(claimOnDelivery(v, u"c1"_s), u"o1"_s, u"open"_s));
                } },
            FulfillmentPath { "emailPreview", u"/orders/{}/deliveries/d1/claims/email-preview"_s,
                [](auto &s, const QString &v) { awaitTask(s.emailPreview(v, u"d1"_s, {})); } },
            FulfillmentPath { "sendClaims", u"/orders/o1/deliveries/{}/claims/send"_s,
                [](auto &s, const QString &v) {
                    // The remaining arguments are left empty because they go into the body, and
                    // only the path is under test here.
                    awaitTask(s.sendClaims(u"o1"_s, v, {}, {}, {}, {}));
                } }),
        testing::ValuesIn(dstest::hostilePathValues())),
    [](const auto &info) {
        // The index runs over all pairings, so names stay unique although each path name is used
        // with many values.
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
    });

} // namespace
