/*
 * Runs the admin, audit log, e-mail log and text message data sources against a scripted server
 * and checks both directions: the request that leaves and what becomes of the reply. One fixture
 * builds an ApiClient and hands it to the four data sources, so a request made through any of them
 * is recorded by the same server. Most tests are tables: a case names a call and a reply, the body
 * scripts the reply, awaits the call and compares the result, the recorded request or the
 * exception. A reply has to be scripted before the call that consumes it. The last tests look at
 * path building and at ids that are refused before anything is sent.
 */
#include "data/datasources/administration/admin_datasource.h"
#include "data/datasources/administration/audit_log_datasource.h"
#include "data/datasources/administration/email_log_datasource.h"
#include "data/datasources/administration/sms_log_datasource.h"
#include "data/datasources/api_constants.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../request_checks.h"

#include "support/case_call.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

// A readable audit entry that the paging cases repeat to fill a page. The copies share one id, so
// those cases also count on rows with equal ids being kept apart.
const Json kAudit
    = Json::parse(R"({"id":1,"event":"updated","created_at":"2026-03-05T10:00:00Z"})");
// Served inside "data" by the emailDetail case. The fields have to suffice for a successful read,
// since a reading failure would come out of the awaited call before the request is compared.
const Json kLoggedEmail = Json::parse(
    R"({"id":"e1","recipient_email":"ann@example.com","type":"invoice","status":"sent","created_at":"2026-03-05T10:00:00Z"})");
// The object {"data":[]}: a list of one two-element pair that starts with a string becomes an
// object here, not an array. It is the neutral reply for the calls that read a list.
const Json kNoList { { "data", Json::array() } };

// The back office, the audit trails and the logs of sent e-mails and text messages.
class HistoryTest : public nettest::SharedClientTest {
public:
    // Members are initialised in the order they are declared, so this has to stay above the data
    // sources that are built from it.
    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    AdminDataSource admin { api };
    AuditLogDataSource audit { api };
    EmailLogDataSource emails { api };
    SmsLogDataSource sms { api };
};

// One operation and the single request it has to produce.
struct HistoryShapeCase {
    // Becomes the suffix of the test's name, so it has to be unique within the table and made of
    // letters, digits or underscores.
    const char *name;
    // Receives the fixture as an argument because the table is built before the fixture of any
    // test exists. The lambdas can be generic, as they are converted to this one signature.
    testsupport::CaseCall<void(HistoryTest &)> call;
    // Has to be readable by the call, although the result is thrown away: the test is about the
    // request, and a reading failure would end it early.
    Json reply;
    // The rows give method, path, query and JSON body in this order. Method and path serve twice,
    // for scripting the reply and for the comparison afterwards.
    dstest::Shape shape;
};

class HistoryRequests : public HistoryTest,
                        public testing::WithParamInterface<HistoryShapeCase> { };

// Scripts the reply under the expected method and path, runs the call and compares the one request
// that the server recorded.
TEST_P(HistoryRequests, HaveTheirShape)
{
    const HistoryShapeCase &c = GetParam();
    server.script(c.shape.method, c.shape.path, ScriptedReply::json(200, c.reply));
    c.call(*this);
    // Has to be an ASSERT: with no request recorded, first() below would read from an empty list.
    // The exact count also catches a call that sends a second request.
    ASSERT_EQ(server.requests().size(), 1);
    dstest::expectShape(server.requests().first(), c.shape);
}

// In UTC this moment is 02:30 on 6 March. The filter case expects date_from=2026-03-05, and two
// days later date_to=2026-03-07, so the day has to be taken in the value's own time zone; going
// through UTC would give the 6th and the 8th.
QDateTime lateEvening()
{
    // 23:30 three hours behind UTC is already the next day in UTC.
    return QDateTime(QDate(2026, 3, 5), QTime(23, 30), QTimeZone(-3 * 3600));
}

// Empty text counts as no filter: getLiveFeed(QString()) has the same expected request as
// getLiveFeed(), and getCompanies with two empty strings leaves just page=1. Some values come from
// the data source and not from the caller: per_page=50 for the trails of one record, per_page=30
// for the general log, and type=invoice for the text messages.
INSTANTIATE_TEST_SUITE_P(Operations, HistoryRequests,
    testing::Values(
        HistoryShapeCase { "dashboard", [](auto &t) { awaitTask(t.admin.getDashboard()); },
            Json::object(), { "GET", u"/api/v1/admin/dashboard"_s, {}, {}, {} } },
        HistoryShapeCase { "companyDetail",
            [](auto &t) { awaitTask(t.admin.getCompanyDetail(u"c1"_s)); }, Json::object(),
            { "GET", u"/api/v1/admin/companies/c1"_s, {}, {}, {} } },
        HistoryShapeCase { "wholeLiveFeed", [](auto &t) { awaitTask(t.admin.getLiveFeed()); },
            Json::object(), { "GET", u"/api/v1/admin/live-feed"_s, {}, {}, {} } },
        HistoryShapeCase { "liveFeedWithEmptyAfter",
            [](auto &t) { awaitTask(t.admin.getLiveFeed(QString())); }, Json::object(),
            { "GET", u"/api/v1/admin/live-feed"_s, {}, {}, {} } },
        HistoryShapeCase { "liveFeedAfterATime",
            [](auto &t) { awaitTask(t.admin.getLiveFeed(u"2026-03-05T10:00:00Z"_s)); },
            Json::object(),
            { "GET", u"/api/v1/admin/live-feed"_s, u"after=2026-03-05T10:00:00Z"_s, {}, {} } },
        HistoryShapeCase { "companiesFirstPage",
            [](auto &t) { awaitTask(t.admin.getCompanies(1, QString(), QString())); }, kNoList,
            { "GET", u"/api/v1/admin/companies"_s, u"page=1"_s, {}, {} } },
        HistoryShapeCase { "companiesFiltered",
            [](auto &t) { awaitTask(t.admin.getCompanies(2, u"oak"_s, u"pending"_s)); }, kNoList,
            { "GET", u"/api/v1/admin/companies"_s, u"page=2&search=oak&status=pending"_s, {},
                {} } },
        HistoryShapeCase { "users", [](auto &t) { awaitTask(t.admin.searchUsers(1, u"ann"_s)); },
            kNoList, { "GET", u"/api/v1/admin/users"_s, u"page=1&search=ann"_s, {}, {} } },
        HistoryShapeCase { "impersonate",
            [](auto &t) { awaitTask(t.admin.impersonateUser(u"u1"_s)); }, Json::object(),
            { "POST", u"/api/v1/admin/users/u1/impersonate"_s, {}, {}, {} } },
        HistoryShapeCase { "clientTrail",
            [](auto &t) { awaitTask(t.audit.getClientAuditLogs(u"c1"_s)); }, kNoList,
            { "GET", u"/api/v1/clients/c1/audit-logs"_s, u"per_page=50"_s, {}, {} } },
        HistoryShapeCase { "projectTrail",
            [](auto &t) { awaitTask(t.audit.getProjectAuditLogs(u"p1"_s)); }, kNoList,
            { "GET", u"/api/v1/projects/p1/audit-logs"_s, u"per_page=50"_s, {}, {} } },
        HistoryShapeCase { "activityTrail",
            [](auto &t) { awaitTask(t.audit.getActivityAuditLogs(u"a1"_s)); }, kNoList,
            { "GET", u"/api/v1/scheduled_activities/a1/audit-logs"_s, u"per_page=50"_s, {}, {} } },
        HistoryShapeCase { "auditPageUnfiltered",
            [](auto &t) { awaitTask(t.audit.getAuditLogs({ .page = 3 })); }, kNoList,
            { "GET", u"/api/v1/audit-logs"_s, u"page=3&per_page=30"_s, {}, {} } },
        HistoryShapeCase { "auditPageWithEveryFilter",
            [](auto &t) {
                // The expected query puts search last although it is the second field set here,
                // and it carries a page size that the call does not mention. Both dates appear as
                // plain days, without time or offset.
                awaitTask(t.audit.getAuditLogs({ .page = 1,
                    .search = u"door"_s,
                    .causerId = u"u1"_s,
                    .subjectType = u"project"_s,
                    .event = u"deleted"_s,
                    .dateFrom = lateEvening(),
                    .dateTo = lateEvening().addDays(2) }));
            },
            kNoList,
            { "GET", u"/api/v1/audit-logs"_s,
                u"page=1&per_page=30&causer_id=u1&subject_type=project&event=deleted"
                u"&date_from=2026-03-05&date_to=2026-03-07&search=door"_s,
                {}, {} } },
        HistoryShapeCase { "allEmails", [](auto &t) { awaitTask(t.emails.getEmailLogs()); },
            kNoList, { "GET", u"/api/v1/email-logs"_s, {}, {}, {} } },
        HistoryShapeCase { "projectInvoiceEmails",
            [](auto &t) {
                // The client is left unset, and the expected query has no client_id at all, not an
                // empty one. The same holds the other way round in the clientEmails case.
                awaitTask(t.emails.getEmailLogs({ .projectId = u"p1"_s, .type = u"invoice"_s }));
            },
            kNoList, { "GET", u"/api/v1/email-logs"_s, u"project_id=p1&type=invoice"_s, {}, {} } },
        HistoryShapeCase { "clientEmails",
            [](auto &t) { awaitTask(t.emails.getEmailLogs({ .clientId = u"c1"_s })); }, kNoList,
            { "GET", u"/api/v1/email-logs"_s, u"client_id=c1"_s, {}, {} } },
        HistoryShapeCase { "plainCustomEmail",
            [](auto &t) {
                // Client, attachments and copies are not set, and their keys are absent from the
                // expected body; they are not sent as null or as empty lists.
                awaitTask(t.emails.sendCustomEmail({ .recipientEmail = u"ann@example.com"_s,
                    .subject = u"Hello"_s,
                    .body = u"Text"_s,
                    .projectId = u"p1"_s }));
            },
            Json::object(),
            { "POST", u"/api/v1/email-logs/send"_s, {},
                R"({"project_id":"p1","recipient_email":"ann@example.com","subject":"Hello","body":"Text"})",
                {} } },
        HistoryShapeCase { "customEmailWithEverything",
            [](auto &t) {
                // The counterpart of the plain case: with every optional part filled in, the
                // client id joins the project id, and attachments and copies travel as JSON arrays
                // even with one element.
                awaitTask(t.emails.sendCustomEmail({ .recipientEmail = u"ann@example.com"_s,
                    .subject = u"Hello"_s,
                    .body = u"Text"_s,
                    .projectId = u"p1"_s,
                    .clientId = u"c1"_s,
                    .attachmentIds = { u"f1"_s },
                    .cc = { u"bo@example.com"_s } }));
            },
            Json::object(),
            { "POST", u"/api/v1/email-logs/send"_s, {},
                R"({"project_id":"p1","client_id":"c1","recipient_email":"ann@example.com","subject":"Hello","body":"Text","attachment_ids":["f1"],"cc":["bo@example.com"]})",
                {} } },
        HistoryShapeCase { "emailDetail",
            [](auto &t) { awaitTask(t.emails.getEmailDetail(u"e1"_s)); },
            Json { { "data", kLoggedEmail } }, { "GET", u"/api/v1/email-logs/e1"_s, {}, {}, {} } },
        HistoryShapeCase { "resend", [](auto &t) { awaitTask(t.emails.resendEmail(u"e1"_s)); },
            Json::object(), { "POST", u"/api/v1/email-logs/e1/resend"_s, {}, {}, {} } },
        HistoryShapeCase { "invoiceTexts", [](auto &t) { awaitTask(t.sms.getSmsLogs(u"p1"_s)); },
            kNoList, { "GET", u"/api/v1/sms-logs"_s, u"project_id=p1&type=invoice"_s, {}, {} } }),
    [](const auto &info) { return std::string(info.param.name); });

// A reply to the company list and the page it has to become.
struct AdminPageCase {
    const char *name;
    // Kept as raw text and sent as bytes, so the server returns exactly what the case spells out.
    const char *body;
    const char *page; // the result; none: a type failure
};

class AdminPage : public HistoryTest, public testing::WithParamInterface<AdminPageCase> { };

// Compares dumped text, so the order of the keys counts too: the rows come first, then the keys of
// "meta" in the order the server sent them.
TEST_P(AdminPage, PutsThePagingBesideTheRows)
{
    server.script("GET", u"/api/v1/admin/companies"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    // The early return matters, because the code below would pass the null pointer to Json::parse.
    if (!GetParam().page) {
        EXPECT_THROW(awaitTask(admin.getCompanies(1, QString(), QString())), JsonTypeError);
        return;
    }
    EXPECT_EQ(awaitTask(admin.getCompanies(1, QString(), QString())).dump(),
        Json::parse(GetParam().page).dump());
}

// The keys of "meta" are lifted to the level of "data": meta
// {"current_page":1,"last_page":3,"total":41} ends up beside the rows. They are applied after the
// rows, so in metaNamedData the empty list inside "meta" replaces the one row. A reply of {} still
// gives an empty "data" list, while rows or a body of the wrong type are a failure.
INSTANTIATE_TEST_SUITE_P(Replies, AdminPage,
    testing::Values(AdminPageCase { "withMeta",
                        R"({"data":[{"id":1}],"meta":{"current_page":1,"last_page":3,"total":41}})",
                        R"({"data":[{"id":1}],"current_page":1,"last_page":3,"total":41})" },
        AdminPageCase { "withoutMeta", R"({"data":[{"id":1}]})", R"({"data":[{"id":1}]})" },
        AdminPageCase { "nothing", R"({})", R"({"data":[]})" },
        AdminPageCase {
            "metaNamedData", R"({"data":[{"id":1}],"meta":{"data":[]}})", R"({"data":[]})" },
        AdminPageCase { "rowsNotAList", R"({"data":{"id":1}})", nullptr },
        AdminPageCase { "bodyNotAnObject", R"([])", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

struct BackOfficeMapCase {
    const char *name;
    const char *body;
    const char *map; // none: a type failure
};

class BackOfficeMap : public HistoryTest, public testing::WithParamInterface<BackOfficeMapCase> { };

// The dashboard and the impersonation follow the same rule for "data", so each case runs its body
// through both.
TEST_P(BackOfficeMap, IsTheDataObjectOrEmpty)
{
    // The method is derived from the path: the one ending in "impersonate" is a POST, the other a
    // GET. Both replies are in place before the first call.
    for (const QString &path :
        { u"/api/v1/admin/dashboard"_s, u"/api/v1/admin/users/u1/impersonate"_s })
        server.script(path.endsWith(u"impersonate"_s) ? "POST" : "GET", path,
            ScriptedReply::bytes(200, GetParam().body, "application/json"));
    if (!GetParam().map) {
        EXPECT_THROW(awaitTask(admin.getDashboard()), JsonTypeError);
        EXPECT_THROW(awaitTask(admin.impersonateUser(u"u1"_s)), JsonTypeError);
        return;
    }
    EXPECT_EQ(awaitTask(admin.getDashboard()), Json::parse(GetParam().map));
    EXPECT_EQ(awaitTask(admin.impersonateUser(u"u1"_s)), Json::parse(GetParam().map));
}

// Only what lies under "data" counts: {"companies":3} at the top level gives {}, and so does a
// null "data". A list there is a type failure, not an empty map.
INSTANTIATE_TEST_SUITE_P(Replies, BackOfficeMap,
    testing::Values(
        BackOfficeMapCase { "data", R"({"data":{"companies":3}})", R"({"companies":3})" },
        BackOfficeMapCase { "noData", R"({"companies":3})", R"({})" },
        BackOfficeMapCase { "nullData", R"({"data":null})", R"({})" },
        BackOfficeMapCase { "dataNotAnObject", R"({"data":[1]})", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HistoryTest, TheLiveFeedReadsAnAbsentFeedAsEmpty)
{
    // The reply is a success without any feed in it. Reading it has to give no events and a count
    // of zero instead of an exception.
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        ScriptedReply::json(200, Json { { "success", true } }));
    const AdminLiveFeed feed = awaitTask(admin.getLiveFeed());
    EXPECT_TRUE(feed.events.isEmpty());
    EXPECT_EQ(feed.stats.today, 0);
}

// One reply to the audit log and whether a further page is to be announced.
struct AuditPageCase {
    const char *name;
    qint64 page;
    qsizetype logs;
    // Null and an empty object are different cases: null leaves "meta" out of the reply, while
    // Json::object() sends a "meta" without numbers.
    Json meta; // null: no meta
    bool hasMore;
};

class AuditPaging : public HistoryTest, public testing::WithParamInterface<AuditPageCase> { };

// Builds the reply from the case, with as many copies of the sample entry as it asks for, and
// checks the row count as well as the flag.
TEST_P(AuditPaging, TellsWhetherAnotherPageFollows)
{
    const AuditPageCase &c = GetParam();
    Json body { { "data", Json::array() } };
    for (qsizetype i = 0; i < c.logs; ++i)
        body["data"].push_back(kAudit);
    if (!c.meta.is_null())
        body["meta"] = c.meta;
    server.script("GET", u"/api/v1/audit-logs"_s, ScriptedReply::json(200, body));
    const AuditPage page = awaitTask(audit.getAuditLogs({ .page = c.page }));
    EXPECT_EQ(page.logs.size(), c.logs);
    EXPECT_EQ(page.hasMore, c.hasMore);
}

// With numbers in "meta" the pages decide: 2 of 2 ends the list, 1 of 2 goes on, and a last page
// of 3 promises more even when page 1 came back empty. Without "meta" the row count decides
// against the page size of 30: 30 rows mean more, 29 mean the end. A "meta" without numbers says
// no more, even with 30 rows.
INSTANTIATE_TEST_SUITE_P(Replies, AuditPaging,
    testing::Values(
        AuditPageCase { "lastOfTwo", 2, 1, { { "current_page", 2 }, { "last_page", 2 } }, false },
        AuditPageCase { "firstOfTwo", 1, 30, { { "current_page", 1 }, { "last_page", 2 } }, true },
        AuditPageCase { "metaWithoutNumbers", 4, 30, Json::object(), false },
        AuditPageCase { "onlyTheLastPageNamed", 1, 0, { { "last_page", 3 } }, true },
        AuditPageCase { "fullPageWithoutMeta", 1, 30, nullptr, true },
        AuditPageCase { "shortPageWithoutMeta", 1, 29, nullptr, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct HistoryWrongShapeCase {
    const char *name;
    QByteArray method;
    QString path;
    const char *body;
    testsupport::CaseCall<void(HistoryTest &)> call;
};

class HistoryWrongShape : public HistoryTest,
                          public testing::WithParamInterface<HistoryWrongShapeCase> { };

// Status 200 and a JSON content type leave the body as the reason for the failure, which has to
// reach the caller through the awaited call.
TEST_P(HistoryWrongShape, IsATypeFailureOfTheReply)
{
    const HistoryWrongShapeCase &c = GetParam();
    server.script(c.method, c.path, ScriptedReply::bytes(200, c.body, "application/json"));
    EXPECT_THROW(c.call(*this), JsonReadError);
}

// A list nested one level too deep, a number among the entries and a text in place of a list are
// all failures. The e-mail detail also insists on its "data" wrapper: {"id":"e1"} at the top level
// is not taken for the record.
INSTANTIATE_TEST_SUITE_P(Replies, HistoryWrongShape,
    testing::Values(HistoryWrongShapeCase { "trailNotAList", "GET",
                        u"/api/v1/clients/c1/audit-logs"_s, R"({"data":{"data":[]}})",
                        [](auto &t) { awaitTask(t.audit.getClientAuditLogs(u"c1"_s)); } },
        HistoryWrongShapeCase { "trailElementNotAnObject", "GET",
            u"/api/v1/projects/p1/audit-logs"_s, R"({"data":[1]})",
            [](auto &t) { awaitTask(t.audit.getProjectAuditLogs(u"p1"_s)); } },
        HistoryWrongShapeCase { "emailDetailWithoutData", "GET", u"/api/v1/email-logs/e1"_s,
            R"({"id":"e1"})", [](auto &t) { awaitTask(t.emails.getEmailDetail(u"e1"_s)); } },
        HistoryWrongShapeCase { "emailsBodyNotAnObject", "GET", u"/api/v1/email-logs"_s, R"([])",
            [](auto &t) { awaitTask(t.emails.getEmailLogs()); } },
        HistoryWrongShapeCase { "textsNotAList", "GET", u"/api/v1/sms-logs"_s, R"({"data":"x"})",
            [](auto &t) { awaitTask(t.sms.getSmsLogs(u"p1"_s)); } }),
    [](const auto &info) { return std::string(info.param.name); });

// The lists take a missing "data" as no rows, and the e-mail list does so for an explicit null as
// well; contrast the wrong types in the table above, which throw.
TEST_F(HistoryTest, ListsWithoutDataAreEmpty)
{
    server.script(
        "GET", u"/api/v1/clients/c1/audit-logs"_s, ScriptedReply::json(200, Json::object()));
    EXPECT_TRUE(awaitTask(audit.getClientAuditLogs(u"c1"_s)).isEmpty());
    server.script(
        "GET", u"/api/v1/email-logs"_s, ScriptedReply::json(200, Json { { "data", nullptr } }));
    EXPECT_TRUE(awaitTask(emails.getEmailLogs()).isEmpty());
    server.script("GET", u"/api/v1/sms-logs"_s, ScriptedReply::json(200, Json::object()));
    EXPECT_TRUE(awaitTask(sms.getSmsLogs(u"p1"_s)).isEmpty());
}

TEST_F(HistoryTest, TransportFailuresAreTyped)
{
    // The reply carries both the 403 status and a matching error_code, and the specific exception
    // type has to come out, not just the general one.
    server.script("GET", u"/api/v1/audit-logs"_s,
        ScriptedReply::json(
            403, Json { { "error_code", "permission_denied" }, { "message", "No" } }));
    EXPECT_THROW(awaitTask(audit.getAuditLogs({})), PermissionDeniedException);
    // No HTTP reply arrives here at all, and the caller still gets an AppException, so callers can
    // handle both kinds of failure by catching one family of types.
    server.script("POST", u"/api/v1/email-logs/e1/resend"_s, ScriptedReply::drop());
    EXPECT_THROW(awaitTask(emails.resendEmail(u"e1"_s)), AppException);
}

// Calls the path builders directly, without a server. The value handed to each has to stay within
// its one path segment; a new builder that puts an id into a path belongs in this list.
TEST(HistoryPaths, KeepEveryValueInItsSegment)
{
    for (const auto &build :
        QList<std::function<QString(const QString &)>> { ApiConstants::adminCompanyDetail,
            ApiConstants::adminImpersonate, ApiConstants::clientAuditLogs,
            ApiConstants::projectAuditLogs, ApiConstants::activityAuditLogs,
            ApiConstants::emailLogDetail, ApiConstants::resendEmailLog })
        dstest::expectSegmentSafe(build);
}

// Covers the text "null", a step up in the path and an empty id. Nothing is scripted, and the
// check at the end shows that the refusals happened before any request went out.
TEST_F(HistoryTest, ARefusedIdSendsNothing)
{
    EXPECT_THROW(awaitTask(admin.impersonateUser(u"null"_s)), AppException);
    EXPECT_THROW(awaitTask(audit.getActivityAuditLogs(u".."_s)), AppException);
    EXPECT_THROW(awaitTask(emails.getEmailDetail(QString())), AppException);
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
