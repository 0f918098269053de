/*
 * Checks the requests that CommissionDatasource sends, how it reads records and paged lists, and
 * how it treats ids that could change a path. Each test scripts replies on the fixture's server,
 * awaits a call on the source and then checks the recorded requests, the value or the exception
 * type. Records are expected under data, and a list is gathered page by page until the last page
 * that the reply's meta names. The tables run one test body over many operations, reply shapes or
 * path values.
 */
#include "data/datasources/accounting/commission_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// The id is a number here and a text in commissionPage; the source reads both forms.
const Json kCommission = Json::parse(R"({"id":9,"recipient_type":"user","recipient_id":3,
    "recipient_name":"Ann","commission_type":"inclusive","commission_rate_type":"percentage"})");

class CommissionTest : public nettest::SharedClientTest {
protected:
    // Protected is enough, since the test bodies hand the source to the table's lambdas as an
    // argument.
    CommissionDatasource source { std::make_shared<ApiClient>(client, context) };
};

struct CommissionShape {
    const char *name;
    testsupport::CaseCall<void(CommissionDatasource &)> call;
    QByteArray method;
    QString path;
    // Compared as decoded text, so the order of the keys counts; an empty string means that no
    // query is sent.
    const char *query;
    const char *body; // nullptr: no body at all
};

class CommissionRequest : public CommissionTest,
                          public testing::WithParamInterface<CommissionShape> { };

TEST_P(CommissionRequest, HasItsMethodPathQueryAndBody)
{
    const CommissionShape &c = GetParam();
    // The list call needs an array under data, the others a single object. The method has to be
    // tested as well as the path, because creating a commission posts to the same /commissions.
    const Json reply = c.path == u"/commissions"_s && c.method == "GET"
        ? Json { { "data", Json::array() } }
        : Json { { "data", kCommission } };
    server.script(c.method, u"/api/v1"_s + c.path, ScriptedReply::json(200, reply));
    c.call(source);
    // The list rows also send just one request: their reply names no last page, so reading ends
    // after the first.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    EXPECT_EQ(request.query.toString(QUrl::FullyDecoded), QString::fromUtf8(c.query));
    if (c.body) {
        // Comparing the dumped ordered JSON checks the order of the keys too, and tells a null
        // member from one that is left out.
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump());
    } else {
        // An operation without a body must send no bytes at all; even an empty object {} would
        // fail here.
        EXPECT_TRUE(request.body.isEmpty());
    }
}

// An argument that is not given leaves its key out of the query: with only an end date the summary
// asks for date_to alone, and with neither date it has no query. The JSON given to markPaid and
// createManual is passed on as it stands, including the null in notes.
INSTANTIATE_TEST_SUITE_P(Operations, CommissionRequest,
    testing::Values(CommissionShape { "firstPageOfOne",
                        [](auto &s) { awaitTask(s.getCommissions(std::nullopt)); }, "GET",
                        u"/commissions"_s, "page=1&per_page=100", nullptr },
        CommissionShape { "statusFirst",
            [](auto &s) { awaitTask(s.getCommissions(u"approved"_s)); }, "GET", u"/commissions"_s,
            "status=approved&page=1&per_page=100", nullptr },
        CommissionShape { "one", [](auto &s) { awaitTask(s.getCommission(u"9"_s)); }, "GET",
            u"/commissions/9"_s, "", nullptr },
        CommissionShape { "summaryWithoutDatesHasNoQuery",
            [](auto &s) { awaitTask(s.getSummary(std::nullopt, std::nullopt)); }, "GET",
            u"/commissions/summary"_s, "", nullptr },
        CommissionShape { "summaryWithEndOnly",
            [](auto &s) { awaitTask(s.getSummary(std::nullopt, u"2024-05-31"_s)); }, "GET",
            u"/commissions/summary"_s, "date_to=2024-05-31", nullptr },
        CommissionShape { "summaryBothDates",
            [](auto &s) { awaitTask(s.getSummary(u"2024-05-01"_s, u"2024-05-31"_s)); }, "GET",
            u"/commissions/summary"_s, "date_from=2024-05-01&date_to=2024-05-31", nullptr },
        CommissionShape { "approveWithoutBody", [](auto &s) { awaitTask(s.approve(u"9"_s)); },
            "PUT", u"/commissions/9/approve"_s, "", nullptr },
        CommissionShape { "cancelWithoutBody", [](auto &s) { awaitTask(s.cancel(u"9"_s)); }, "PUT",
            u"/commissions/9/cancel"_s, "", nullptr },
        CommissionShape { "markPaidAsGiven",
            [](auto &s) {
                awaitTask(
                    s.markPaid(u"9"_s, Json::parse(R"({"amount":150.5,"payment_method":"pix"})")));
            },
            "PUT", u"/commissions/9/mark-paid"_s, "",
            R"({"amount":150.5,"payment_method":"pix"})" },
        CommissionShape { "createManualAsGiven",
            [](auto &s) {
                awaitTask(s.createManual(Json::parse(R"({"recipient_type":"user","notes":null})")));
            },
            "POST", u"/commissions"_s, "", R"({"recipient_type":"user","notes":null})" },
        CommissionShape { "delete", [](auto &s) { awaitTask(s.deleteCommission(u"9"_s)); },
            "DELETE", u"/commissions/9"_s, "", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

struct CommissionReplyCase {
    const char *name;
    const char *body;
    std::optional<qsizetype> count; // none: a read failure
};

class CommissionListReply : public CommissionTest,
                            public testing::WithParamInterface<CommissionReplyCase> { };

TEST_P(CommissionListReply, NeedsItsDataList)
{
    server.script("GET", u"/api/v1/commissions"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    // EXPECT_THROW also accepts types derived from the one named, so this covers both a reply of
    // the wrong shape and a commission type that is text but not a known one.
    if (!GetParam().count) {
        EXPECT_THROW(awaitTask(source.getCommissions(std::nullopt)), JsonReadError);
        return;
    }
    EXPECT_EQ(awaitTask(source.getCommissions(std::nullopt)).size(), *GetParam().count);
}

// A page nested one level deeper is refused rather than unwrapped, and a single record with an
// unknown commission type fails the whole list instead of being skipped.
INSTANTIATE_TEST_SUITE_P(Shapes, CommissionListReply,
    testing::Values(CommissionReplyCase { "empty", R"({"data":[]})", 0 },
        CommissionReplyCase { "noData", R"({})", std::nullopt },
        CommissionReplyCase { "nestedPage", R"({"data":{"data":[]}})", std::nullopt },
        CommissionReplyCase { "unknownCommissionType",
            R"({"data":[{"recipient_type":"user","recipient_name":"A","commission_type":"x",
                "commission_rate_type":"fixed"}]})",
            std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// Builds one page whose ids run upwards from firstId as texts, with the total number of pages in
// meta. For example, commissionPage(201, 7, 3) holds the ids 201 to 207 and says that page 3 is
// the last.
Json commissionPage(int firstId, int count, int lastPage)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        Json one = kCommission;
        one["id"] = std::to_string(firstId + i);
        list.push_back(one);
    }
    return Json { { "data", list }, { "meta", { { "last_page", lastPage } } } };
}

TEST_F(CommissionTest, TheListReadsEveryPageInTheBackendsOrder)
{
    // Three replies wait for the same method and path and are used in the order they are scripted,
    // so this order stands for pages 1, 2 and 3.
    server.script(
        "GET", u"/api/v1/commissions"_s, ScriptedReply::json(200, commissionPage(1, 100, 3)));
    server.script(
        "GET", u"/api/v1/commissions"_s, ScriptedReply::json(200, commissionPage(101, 100, 3)));
    server.script(
        "GET", u"/api/v1/commissions"_s, ScriptedReply::json(200, commissionPage(201, 7, 3)));
    const QList<CommissionPayable> all = awaitTask(source.getCommissions(u"paid"_s));
    // 100 + 100 + 7 records; the first and last id then show that the pages were joined in order.
    ASSERT_EQ(all.size(), 207);
    EXPECT_EQ(all.first().id, u"1"_s);
    EXPECT_EQ(all.last().id, u"207"_s);
    ASSERT_EQ(server.requests().size(), 3);
    // The last request must still carry the status filter, or later pages would bring commissions
    // of other states into the list.
    EXPECT_EQ(server.requests().at(2).query.toString(QUrl::FullyDecoded),
        u"status=paid&page=3&per_page=100"_s);
}

TEST_F(CommissionTest, AListOfMorePagesThanAreReadIsRefusedNotCutShort)
{
    // One record, but a meta that announces 5000 pages, which is more than the source is willing
    // to read.
    server.script(
        "GET", u"/api/v1/commissions"_s, ScriptedReply::json(200, commissionPage(1, 1, 5000)));
    EXPECT_THROW(awaitTask(source.getCommissions(std::nullopt)), AppException);
    // The refusal comes from the first reply's page count, before a second page is asked for.
    // Returning what was read so far would pass off part of a list as the whole.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(CommissionTest, ARecordIsAlwaysTheReplysDataObject)
{
    server.script("PUT", u"/api/v1/commissions/9/approve"_s,
        ScriptedReply::json(200, Json { { "data", kCommission } }));
    EXPECT_EQ(awaitTask(source.approve(u"9"_s)).recipientName, u"Ann"_s);
    // The same record without its data wrapper is refused, unlike the changelog summaries, which
    // are read either way.
    server.script("PUT", u"/api/v1/commissions/9/approve"_s, ScriptedReply::json(200, kCommission));
    EXPECT_THROW(awaitTask(source.approve(u"9"_s)), JsonTypeError);
    // A null under data must fail as well, so that it is not taken for a summary with nothing in
    // it.
    server.script("GET", u"/api/v1/commissions/summary"_s,
        ScriptedReply::json(200, Json { { "data", nullptr } }));
    EXPECT_THROW(awaitTask(source.getSummary(std::nullopt, std::nullopt)), JsonTypeError);
}

TEST_F(CommissionTest, DeleteSucceedsOnAnyReplyAndFailuresAreTyped)
{
    // A 204 has no body, so deleting must not try to read a record from the reply.
    server.script(
        "DELETE", u"/api/v1/commissions/9"_s, ScriptedReply::bytes(204, "", "application/json"));
    EXPECT_NO_THROW(awaitTask(source.deleteCommission(u"9"_s)));
    // A 403 with this error code and a required permission has to arrive as the more specific
    // PermissionDeniedException, so that callers can tell it from other failures.
    server.script("DELETE", u"/api/v1/commissions/9"_s,
        ScriptedReply::json(
            403, Json { { "error_code", "permission_denied" }, { "required_permission", "x" } }));
    EXPECT_THROW(awaitTask(source.deleteCommission(u"9"_s)), PermissionDeniedException);
}

struct CommissionPath {
    const char *name;
    // The {} marks the place of the value; the pattern leaves out the /api/v1 prefix.
    QString pattern;
    testsupport::CaseCall<void(CommissionDatasource &, const QString &)> call;
};

// The parameter is a pair from testing::Combine: the operation to call and the value to put into
// its path.
class CommissionHostilePath
    : public CommissionTest,
      public testing::WithParamInterface<std::tuple<CommissionPath, QString>> { };

TEST_P(CommissionHostilePath, IsOneSegmentOrRefused)
{
    // Named, not bound: clang before 16 cannot capture a structured binding.
    const auto &target = std::get<0>(GetParam());
    const QString &value = std::get<1>(GetParam());
    // The value may change what the path looks like, so the reply is scripted for a wildcard path
    // and for the three methods these operations use. Its record under data fits each of the five
    // calls, so a value that is let through does not fail for want of a readable reply.
    for (const QByteArray method : { "GET", "PUT", "DELETE" })
        server.script(
            method, u"/api/v1/*"_s, ScriptedReply::json(200, Json { { "data", kCommission } }));
    dstest::expectOneSegmentOrRefused(
        server, target.pattern, value, [&](const QString &v) { target.call(source, v); });
}

// Combine runs each of the five operations with every value from hostilePathValues, so a value
// added there is tried on all of them.
INSTANTIATE_TEST_SUITE_P(Builders, CommissionHostilePath,
    testing::Combine(
        testing::Values(CommissionPath { "byId", u"/commissions/{}"_s,
                            [](auto &s, const QString &v) { awaitTask(s.getCommission(v)); } },
            CommissionPath { "approve", u"/commissions/{}/approve"_s,
                [](auto &s, const QString &v) { awaitTask(s.approve(v)); } },
            CommissionPath { "cancel", u"/commissions/{}/cancel"_s,
                [](auto &s, const QString &v) { awaitTask(s.cancel(v)); } },
            CommissionPath { "markPaid", u"/commissions/{}/mark-paid"_s,
                [](auto &s, const QString &v) { awaitTask(s.markPaid(v, Json::object())); } },
            CommissionPath { "delete", u"/commissions/{}"_s,
                [](auto &s, const QString &v) { awaitTask(s.deleteCommission(v)); } }),
        testing::ValuesIn(dstest::hostilePathValues())),
    [](const auto &info) {
        // Test names must be unique and may hold only letters, digits and underscores, so the
        // value itself cannot be used. The index tells the values apart.
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
    });

} // namespace
