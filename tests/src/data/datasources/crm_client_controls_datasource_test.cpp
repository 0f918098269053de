/*
 * Checks the client, account type, estimate, project and visualizer calls of the CRM data source
 * against a scripted server. Tables of cases go to the shared fixture, which compares the request
 * sent, the failure raised for a badly shaped reply, or the path built from an awkward id. Tests
 * written out singly cover what is read from good replies, where some calls accept the content
 * both bare and under `data` and others insist on one place. A separate suite makes sure that a
 * sign-in link stays out of log lines and error texts.
 */
#include "crm_datasource_test_fixture.h"

#include "core/errors/app_exception.h"
#include "core/utils/json_failures.h"

#include "../../core/utils/captured_log.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

namespace crmcontrolstest {
namespace {

using crmtest::Call;
using crmtest::Json;
using crmtest::kClient;
using crmtest::kProject;
using crmtest::PathCase;
using crmtest::RequestCase;
using crmtest::ShapeCase;

// The client sits beside `success` here, whereas account types and estimates below sit under
// `data`.
const Json kControlledClient { { "success", true }, { "client", kClient } };
const Json kAccountType { { "data", { { "slug", "builder" }, { "name", "Builder" } } } };
const Json kEstimate { { "data", { { "id", "e1" }, { "status", "sent" } } } };
// Serves calls that read nothing from the reply, and also lists and summaries for which a missing
// part means empty: estimates, photo sessions, stage warnings and the daily summary.
const Json kNoReply = Json::object();

// Shared by four groups of rows. The group name is part of the test name, so
// "patchSendsTheFieldsUnchanged" can appear under both ClientControls and Estimates.
class CrmControlRequests : public crmtest::CrmCaseTest<RequestCase> { };

TEST_P(CrmControlRequests, SendsTheDocumentedRequest)
{
    expectRequest(GetParam());
}

// A row that ends after the query expects no body, while "{}" expects an empty object, and the two
// are not interchangeable: unlocking sends nothing, locking without a reason sends {}. An absent
// optional drops its key, but an empty text is a value, so the reason "" is sent. A credit limit
// of 0 goes out as 0.0 because the amount is a floating-point number.
INSTANTIATE_TEST_SUITE_P(ClientControls, CrmControlRequests,
    testing::Values(
        RequestCase { "patchSendsTheFieldsUnchanged", "PUT", u"/clients/c1"_s, kControlledClient,
            [](CrmDataSource &crm) {
                // The explicit null has to reach the server. If empty entries were filtered out,
                // the body would shrink to the email alone and the server could not tell that
                // `notes` was meant.
                Json fields { { "notes", nullptr }, { "email", "ann@example.com" } };
                awaitTask(crm.patchClient(u"c1"_s, fields));
            },
            {}, R"({"notes":null,"email":"ann@example.com"})" },
        RequestCase { "purchaseOrderRequired", "POST", u"/clients/c1/po-required"_s,
            kControlledClient,
            [](CrmDataSource &crm) { awaitTask(crm.togglePoRequired(u"c1"_s, true)); }, {},
            R"({"po_required":true})" },
        RequestCase { "creditLimitWithNotes", "POST", u"/clients/c1/credit-limit"_s,
            kControlledClient,
            [](CrmDataSource &crm) {
                // The notes share the body with the limit. The next row passes std::nullopt
                // instead and expects the `notes` key to be gone, not null.
                awaitTask(crm.setCreditLimit(u"c1"_s, 500.5, u"Approved"_s));
            },
            {}, R"({"credit_limit":500.5,"notes":"Approved"})" },
        RequestCase { "creditLimitWithoutNotes", "POST", u"/clients/c1/credit-limit"_s,
            kControlledClient,
            [](CrmDataSource &crm) { awaitTask(crm.setCreditLimit(u"c1"_s, 0, std::nullopt)); }, {},
            R"({"credit_limit":0.0})" },
        RequestCase { "creditLimitRemoved", "DELETE", u"/clients/c1/credit-limit"_s,
            kControlledClient,
            [](CrmDataSource &crm) { awaitTask(crm.removeCreditLimit(u"c1"_s)); }, {} },
        RequestCase { "portalAccess", "POST", u"/clients/c1/portal-access"_s, kControlledClient,
            [](CrmDataSource &crm) { awaitTask(crm.setPortalAccess(u"c1"_s, false)); }, {},
            R"({"enabled":false})" },
        RequestCase { "magicLinkEmailWithoutBody", "POST", u"/clients/c1/send-magic-link-email"_s,
            { { "success", true } },
            [](CrmDataSource &crm) { awaitTask(crm.sendMagicLinkEmail(u"c1"_s)); }, {} },
        RequestCase { "magicLinkWithoutBody", "POST", u"/clients/c1/generate-magic-link"_s,
            { { "url", "https://portal.example.com/m/t" }, { "expires_at", "2025-03-08" } },
            [](CrmDataSource &crm) { awaitTask(crm.generateMagicLink(u"c1"_s)); }, {} },
        RequestCase { "lockWithoutReasonSendsAnEmptyObject", "POST", u"/clients/c1/lock"_s,
            kControlledClient,
            [](CrmDataSource &crm) { awaitTask(crm.lockClient(u"c1"_s, std::nullopt)); }, {},
            "{}" },
        RequestCase { "lockWithAnEmptyReasonSendsIt", "POST", u"/clients/c1/lock"_s,
            kControlledClient,
            [](CrmDataSource &crm) { awaitTask(crm.lockClient(u"c1"_s, u""_s)); }, {},
            R"({"reason":""})" },
        RequestCase { "unlockWithoutBody", "POST", u"/clients/c1/unlock"_s, kControlledClient,
            [](CrmDataSource &crm) { awaitTask(crm.unlockClient(u"c1"_s)); }, {} },
        RequestCase { "deactivateWithoutReasonSendsAnEmptyObject", "POST",
            u"/clients/c1/deactivate"_s, kControlledClient,
            [](CrmDataSource &crm) { awaitTask(crm.deactivateClient(u"c1"_s, std::nullopt)); }, {},
            "{}" },
        RequestCase { "deactivateWithReason", "POST", u"/clients/c1/deactivate"_s,
            kControlledClient,
            [](CrmDataSource &crm) { awaitTask(crm.deactivateClient(u"c1"_s, u"Moved"_s)); }, {},
            R"({"reason":"Moved"})" },
        RequestCase { "reactivateWithoutBody", "POST", u"/clients/c1/reactivate"_s,
            kControlledClient, [](CrmDataSource &crm) { awaitTask(crm.reactivateClient(u"c1"_s)); },
            {} }),
    crmtest::kCaseName);

// Creating sends the name alone. The two deletions are answered by an empty object, so they must
// not look for a deleted item in the reply.
INSTANTIATE_TEST_SUITE_P(AccountTypesAndContacts, CrmControlRequests,
    testing::Values(RequestCase { "typeCreated", "POST", u"/account-types"_s, kAccountType,
                        [](CrmDataSource &crm) { awaitTask(crm.createAccountType(u"Builder"_s)); },
                        {}, R"({"name":"Builder"})" },
        RequestCase { "typeChangedWithNothingSendsAnEmptyObject", "PUT", u"/account-types/t1"_s,
            kAccountType,
            [](CrmDataSource &crm) {
                // With both optionals absent neither key is written, yet the request still carries
                // an object.
                awaitTask(crm.updateAccountType(u"t1"_s, std::nullopt, std::nullopt));
            },
            {}, "{}" },
        RequestCase { "typeRenamedAndDeactivated", "PUT", u"/account-types/t1"_s, kAccountType,
            [](CrmDataSource &crm) {
                // false is a given value and must be sent; testing the flag itself instead of its
                // presence would lose `is_active`.
                awaitTask(crm.updateAccountType(u"t1"_s, u"Builders"_s, false));
            },
            {}, R"({"name":"Builders","is_active":false})" },
        RequestCase { "typeDeleted", "DELETE", u"/account-types/t1"_s, kNoReply,
            [](CrmDataSource &crm) { awaitTask(crm.deleteAccountType(u"t1"_s)); }, {} },
        RequestCase { "contactDeleted", "DELETE", u"/accounts/a1/contacts/k1"_s, kNoReply,
            [](CrmDataSource &crm) { awaitTask(crm.deleteAccountContact(u"a1"_s, u"k1"_s)); },
            {} }),
    crmtest::kCaseName);

// The list is answered by an empty object and still succeeds, whereas the calls that return one
// estimate need it under `data`. Exporting, accepting and sending are plain POSTs whose path says
// everything, so they expect no body.
INSTANTIATE_TEST_SUITE_P(Estimates, CrmControlRequests,
    testing::Values(
        RequestCase { "list", "GET", u"/projects/p1/estimates"_s, kNoReply,
            [](CrmDataSource &crm) { awaitTask(crm.getProjectEstimates(u"p1"_s)); }, {} },
        RequestCase { "one", "GET", u"/project-estimates/e1"_s, kEstimate,
            [](CrmDataSource &crm) { awaitTask(crm.getProjectEstimate(u"e1"_s)); }, {} },
        RequestCase { "patchSendsTheFieldsUnchanged", "PUT", u"/project-estimates/e1"_s, kEstimate,
            [](CrmDataSource &crm) {
                // One inner pair makes an object with one key, and the patch must not add further
                // fields of the estimate to it.
                Json fields { { "notes", "Oak doors" } };
                awaitTask(crm.patchProjectEstimate(u"e1"_s, fields));
            },
            {}, R"({"notes":"Oak doors"})" },
        RequestCase { "deleted", "DELETE", u"/project-estimates/e1"_s, kNoReply,
            [](CrmDataSource &crm) { awaitTask(crm.deleteProjectEstimate(u"e1"_s)); }, {} },
        RequestCase { "paymentOnItsLocalDateAlwaysExported", "POST",
            u"/project-estimates/e1/payments"_s, kNoReply,
            [](CrmDataSource &crm) {
                // The late hour is the point of this case: the payment must keep its local day,
                // 2025-03-07. Converted to UTC from a zone five hours behind, 23:30 would become
                // 04:30 on the 8th and the payment would be booked a day late.
                const EstimatePayment payment { .estimateId = u"e1"_s,
                    .amount = 120.5,
                    .paymentMethod = u"card"_s,
                    .paymentDate = crmtest::localMoment("2025-03-07T23:30:00"),
                    .referenceNumber = u"R-1"_s };
                // The estimate id goes into the path and not into the body. `export_quickbooks` is
                // true although the payment does not set it.
                awaitTask(crm.recordProjectEstimatePayment(payment));
            },
            {},
            R"({"amount":120.5,"payment_method":"card","payment_date":"2025-03-07",)"
            R"("export_quickbooks":true,"reference_number":"R-1"})" },
        RequestCase { "paymentWithoutReference", "POST", u"/project-estimates/e1/payments"_s,
            kNoReply,
            [](CrmDataSource &crm) {
                // Without a reference number the key is left out instead of being sent as null or
                // empty. The whole amount 10 is written as 10.0.
                const EstimatePayment payment { .estimateId = u"e1"_s,
                    .amount = 10,
                    .paymentMethod = u"cash"_s,
                    .paymentDate = crmtest::localMoment("2025-01-31") };
                awaitTask(crm.recordProjectEstimatePayment(payment));
            },
            {},
            R"({"amount":10.0,"payment_method":"cash","payment_date":"2025-01-31",)"
            R"("export_quickbooks":true})" },
        RequestCase { "exportWithoutBody", "POST", u"/project-estimates/e1/export-quickbooks"_s,
            kNoReply,
            [](CrmDataSource &crm) { awaitTask(crm.exportProjectEstimateToQuickBooks(u"e1"_s)); },
            {} },
        RequestCase { "acceptWithoutBody", "POST", u"/project-estimates/e1/accept"_s, kEstimate,
            [](CrmDataSource &crm) { awaitTask(crm.acceptProjectEstimate(u"e1"_s)); }, {} },
        RequestCase { "sendWithoutBody", "POST", u"/project-estimates/e1/send"_s, kEstimate,
            [](CrmDataSource &crm) { awaitTask(crm.sendProjectEstimate(u"e1"_s)); }, {} }),
    crmtest::kCaseName);

// An empty description is sent as "" so that a text can be cleared. The project filter of the
// photo sessions travels in the query, not in the path.
INSTANTIATE_TEST_SUITE_P(ProjectsAndVisualizer, CrmControlRequests,
    testing::Values(RequestCase { "skipUndoneSendsANullMode", "PUT",
                        u"/projects/p1/stage-requirements/skip"_s, kNoReply,
                        [](CrmDataSource &crm) {
                            // Here an absent mode must be written as null, unlike the optional
                            // reason of lockClient, whose key is dropped. Omitting it would leave
                            // the server without the instruction to undo the skip.
                            awaitTask(
                                crm.skipStageRequirement(u"p1"_s, u"deposit"_s, std::nullopt));
                        },
                        {}, R"({"req_key":"deposit","mode":null})" },
        RequestCase { "skipCompleted", "PUT", u"/projects/p1/stage-requirements/skip"_s, kNoReply,
            [](CrmDataSource &crm) {
                awaitTask(crm.skipStageRequirement(u"p1"_s, u"deposit"_s, u"completed"_s));
            },
            {}, R"({"req_key":"deposit","mode":"completed"})" },
        RequestCase { "emptyDescriptionIsSent", "PUT", u"/projects/p1"_s,
            { { "project", kProject } },
            [](CrmDataSource &crm) { awaitTask(crm.patchProjectDescription(u"p1"_s, u""_s)); }, {},
            R"({"description":""})" },
        RequestCase { "photoSessionsOfAProject", "GET", u"/visualizer/photo-sessions"_s, kNoReply,
            [](CrmDataSource &crm) { awaitTask(crm.getVisualizerPhotoSessions(u"p1"_s)); },
            { u"project_id=p1"_s } },
        RequestCase { "photoLinkForEverything", "POST", u"/visualizer/photo-sessions"_s,
            { { "url", "https://example.com/u" } },
            [](CrmDataSource &crm) {
                // C++ requires designated initialisers to follow the order of the members, so the
                // project stands first here although the expected body begins with the client.
                const VisualizerPhotoLinkRequest request {
                    .projectId = u"p1"_s, .clientId = u"c1"_s, .quoteId = u"q1"_s
                };
                awaitTask(crm.createVisualizerPhotoLink(request));
            },
            {}, R"({"client_id":"c1","project_id":"p1","quote_id":"q1"})" },
        RequestCase { "photoLinkForAProject", "POST", u"/visualizer/photo-sessions"_s,
            { { "url", "https://example.com/u" } },
            [](CrmDataSource &crm) {
                // The client and quote left unset must not appear in the body, not even as null.
                const VisualizerPhotoLinkRequest request { .projectId = u"p1"_s };
                awaitTask(crm.createVisualizerPhotoLink(request));
            },
            {}, R"({"project_id":"p1"})" },
        RequestCase { "photoSessionDeleted", "DELETE", u"/visualizer/photo-sessions/s1"_s, kNoReply,
            [](CrmDataSource &crm) { awaitTask(crm.deleteVisualizerPhotoSession(u"s1"_s)); }, {} },
        RequestCase { "dailySummary", "GET", u"/reminders/summary"_s, kNoReply,
            [](CrmDataSource &crm) { awaitTask(crm.getDailySummary()); }, {} }),
    crmtest::kCaseName);

// Adds a shorthand for tests that care about the content of a successful reply and not about the
// request.
class CrmControlReplies : public crmtest::CrmScriptedTest {
protected:
    // Takes the path without the /api/v1 prefix, and the body as raw text so that a test decides
    // exactly which key sits at which level. The status is fixed at 200.
    void reply(const QByteArray &method, const QString &path, const char *body)
    {
        server.script(
            method, u"/api/v1"_s + path, ScriptedReply::bytes(200, body, "application/json"));
    }
};

// The two levels contradict each other on purpose. The outer `success` of true must win over the
// inner false, and the inner message must not be picked up.
TEST_F(CrmControlReplies, TheMagicLinkEmailIsReadFromTheBodyNeverFromData)
{
    reply("POST", u"/clients/c1/send-magic-link-email"_s,
        R"({"success":true,"data":{"success":false,"message":"inner"}})");
    const Json result = awaitTask(crm.sendMagicLinkEmail(u"c1"_s));
    // The body has no message at its top level, so the result holds an empty one instead of
    // lacking the key.
    EXPECT_EQ(result.dump(), R"({"success":true,"message":""})");
}

// The first reply wraps the link in `data`, with an additional token and the expiry in front; the
// second is bare. Both must give the same two keys in the same order, and the token must be gone.
TEST_F(CrmControlReplies, TheMagicLinkHasExactlyItsTwoKeysFromDataOrTheBody)
{
    reply("POST", u"/clients/c1/generate-magic-link"_s,
        R"({"success":true,"data":{"expires_at":"2025-03-08T10:00:00Z","token":"t",)"
        R"("url":"https://portal.example.com/m/abc"}})");
    reply("POST", u"/clients/c2/generate-magic-link"_s,
        R"({"url":"https://portal.example.com/m/def","expires_at":"2025-03-09"})");
    // Comparing the dumped text makes the check exact: an additional key or another order would
    // show, and so would a date that had been reformatted.
    EXPECT_EQ(awaitTask(crm.generateMagicLink(u"c1"_s)).dump(),
        R"({"url":"https://portal.example.com/m/abc","expires_at":"2025-03-08T10:00:00Z"})");
    EXPECT_EQ(awaitTask(crm.generateMagicLink(u"c2"_s)).dump(),
        R"({"url":"https://portal.example.com/m/def","expires_at":"2025-03-09"})");
}

// The sign-in link lets whoever holds it into the client's portal: neither the debug log nor a
// failure that could end up in a support ticket may carry it.
struct LinkCase {
    const char *name;
    int status;
    // Plain text and not a Json value, because one row scripts a body that is not JSON at all.
    const char *reply;
};

class CrmMagicLinkSecrecy : public crmtest::CrmCaseTest<LinkCase> { };

// The test does not ask whether the call succeeds. A good reply leaves the failure text empty, a
// bad one fills it, and in both cases the link must not be found in the text or in the log.
TEST_P(CrmMagicLinkSecrecy, TheLinkIsNeverLeftBehind)
{
    server.script("POST", u"/api/v1/clients/c1/generate-magic-link"_s,
        ScriptedReply::bytes(GetParam().status, GetParam().reply, "application/json"));
    // Capturing starts before the call, so that lines written while it runs are held too.
    CapturedLog log("default");
    QString failureText;
    try {
        // The returned link is dropped on purpose; what matters is what the call leaves elsewhere.
        awaitTask(crm.generateMagicLink(u"c1"_s));
    } catch (const AppException &failure) {
        // This handler comes first so that an AppException is examined through its own message;
        // with the general handler in front, a derived type would end there.
        failureText = failure.message();
    } catch (const std::exception &failure) {
        // Failures of other types, such as those of the JSON reader, are checked through what().
        failureText = QString::fromUtf8(failure.what());
    }
    // The searched piece is part of the link in each row, so a message that quotes just a fragment
    // around it is caught as well as one that quotes the whole link.
    EXPECT_FALSE(failureText.contains(u"s3cr3t"_s)) << failureText.toStdString();
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(u"s3cr3t"_s)) << line.toStdString();
}

// Beyond the good reply, the rows fail at different stages: the body does not parse, the expiry is
// missing or is a number, or the link is a list. In each of them the link is within the text being
// read, so an error that quotes its input would give it away.
INSTANTIATE_TEST_SUITE_P(Replies, CrmMagicLinkSecrecy,
    testing::Values(
        LinkCase { "read", 200,
            R"({"data":{"url":"https://portal.example.com/m/s3cr3t-t0k3n","expires_at":"x"}})" },
        LinkCase { "expiryMissing", 200,
            R"({"data":{"url":"https://portal.example.com/m/s3cr3t-t0k3n"}})" },
        LinkCase { "expiryNotText", 200,
            R"({"url":"https://portal.example.com/m/s3cr3t-t0k3n","expires_at":7})" },
        LinkCase { "bodyNotJson", 200, "url=https://portal.example.com/m/s3cr3t-t0k3n" },
        LinkCase {
            "linkNotText", 200, R"({"url":["https://portal.example.com/m/s3cr3t-t0k3n"]})" }),
    crmtest::kCaseName);

// A reply without `data` means that there are no estimates and is not an error. A `data` of the
// wrong type is one, as the shape cases below demand.
TEST_F(CrmControlReplies, EstimatesWithoutDataAreNone)
{
    reply("GET", u"/projects/p1/estimates"_s, R"({"success":true})");
    EXPECT_TRUE(awaitTask(crm.getProjectEstimates(u"p1"_s)).isEmpty());
}

// The warnings may sit under `data` or directly in the body; the two projects script one form
// each. Entries that carry nothing but `req_key` are accepted too.
TEST_F(CrmControlReplies, SkippingARequirementGivesTheWarningsAfterwards)
{
    reply("PUT", u"/projects/p1/stage-requirements/skip"_s,
        R"({"data":{"stage_warnings":[{"req_key":"deposit","skipped":true,"skip_mode":"completed"}]}})");
    reply("PUT", u"/projects/p2/stage-requirements/skip"_s,
        R"({"stage_warnings":[{"req_key":"a"},{"req_key":"b"}]})");
    const auto warnings
        = awaitTask(crm.skipStageRequirement(u"p1"_s, u"deposit"_s, u"completed"_s));
    // Stops the test before first() is used on an empty list.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().skipped);
    EXPECT_EQ(awaitTask(crm.skipStageRequirement(u"p2"_s, u"a"_s, std::nullopt)).size(), 2);
}

// Entries that are no objects are passed over without a failure. Of the four entries the 7 and the
// "x" fall away, so s2 moves up to index 1. Estimates are stricter: there one such entry makes the
// whole call fail.
TEST_F(CrmControlReplies, PhotoSessionsSkipWhatIsNoObject)
{
    reply("GET", u"/visualizer/photo-sessions"_s,
        R"({"data":{"sessions":[{"id":"s1"},7,"x",{"id":"s2"}]}})");
    const auto sessions = awaitTask(crm.getVisualizerPhotoSessions(u"p1"_s));
    // Guards the at(1) below, which needs two sessions.
    ASSERT_EQ(sessions.size(), 2);
    EXPECT_EQ(sessions.at(1).id, u"s2"_s);
}

// The same project is served once directly in the body and once inside `data`, and the two results
// must be equal in full.
TEST_F(CrmControlReplies, TheDailySummaryReadsBareAndWrappedAlike)
{
    server.script("GET", u"/api/v1/reminders/summary"_s,
        ScriptedReply::bytes(200,
            R"({"overdue_projects":[{"id":"p1","title":"Kitchen","client":"Ann"}]})",
            "application/json"));
    const DailySummary bare = awaitTask(crm.getDailySummary());
    // The first call has been awaited by now, so scripting the same address again cannot affect it
    // and each summary comes from its own reply.
    server.script("GET", u"/api/v1/reminders/summary"_s,
        ScriptedReply::bytes(200,
            R"({"success":true,"data":{"overdue_projects":[{"id":"p1","title":"Kitchen","client":"Ann"}]}})",
            "application/json"));
    const DailySummary wrapped = awaitTask(crm.getDailySummary());
    // Without this check the comparison below would also pass if both forms were read as empty
    // summaries.
    ASSERT_EQ(bare.overdueProjects.size(), 1);
    EXPECT_EQ(bare, wrapped);
}

// Runs replies that parse as JSON but do not have the shape the call reads.
class CrmControlShapes : public crmtest::CrmCaseTest<ShapeCase> { };

TEST_P(CrmControlShapes, FailAsTheReadingSays)
{
    expectShapeFailure(GetParam());
}

// Account types and estimates must be under `data`, so the same fields at the top level are
// refused. Rows that end after the call rely on the default failure kind of ShapeCase; the two
// that name Missing concern a required key that is absent, not one of the wrong type. A `success`
// of "yes" is not taken as a flag, and one stray number spoils a list of estimates.
INSTANTIATE_TEST_SUITE_P(Replies, CrmControlShapes,
    testing::Values(
        ShapeCase { "accountTypeOnlyUnderData", "POST", u"/account-types"_s,
            R"({"slug":"builder","name":"Builder"})",
            [](CrmDataSource &crm) { awaitTask(crm.createAccountType(u"Builder"_s)); } },
        ShapeCase { "estimateOnlyUnderData", "GET", u"/project-estimates/e1"_s, R"({"id":"e1"})",
            [](CrmDataSource &crm) { awaitTask(crm.getProjectEstimate(u"e1"_s)); } },
        ShapeCase { "estimatesInAnObject", "GET", u"/projects/p1/estimates"_s,
            R"({"data":{"id":"e1"}})",
            [](CrmDataSource &crm) { awaitTask(crm.getProjectEstimates(u"p1"_s)); } },
        ShapeCase { "estimateElementNotAnObject", "GET", u"/projects/p1/estimates"_s,
            R"({"data":[{"id":"e1"},2]})",
            [](CrmDataSource &crm) { awaitTask(crm.getProjectEstimates(u"p1"_s)); } },
        ShapeCase { "magicLinkEmailWithoutSuccess", "POST", u"/clients/c1/send-magic-link-email"_s,
            R"({"message":"Sent"})",
            [](CrmDataSource &crm) { awaitTask(crm.sendMagicLinkEmail(u"c1"_s)); },
            JsonFailureKind::Missing },
        ShapeCase { "magicLinkEmailSuccessNotAFlag", "POST", u"/clients/c1/send-magic-link-email"_s,
            R"({"success":"yes"})",
            [](CrmDataSource &crm) { awaitTask(crm.sendMagicLinkEmail(u"c1"_s)); } },
        ShapeCase { "photoLinkWithoutUrl", "POST", u"/visualizer/photo-sessions"_s,
            R"({"data":{"id":"s1"}})",
            [](CrmDataSource &crm) {
                // The request is the same as in the photoLinkForAProject row, so the failure is
                // down to the reply, which has an id but no `url`.
                const VisualizerPhotoLinkRequest request { .projectId = u"p1"_s };
                awaitTask(crm.createVisualizerPhotoLink(request));
            },
            JsonFailureKind::Missing },
        ShapeCase { "stageWarningsNotAList", "PUT", u"/projects/p1/stage-requirements/skip"_s,
            R"({"data":{"stage_warnings":{}}})",
            [](CrmDataSource &crm) {
                // An empty object is not read as an empty list. Leaving `stage_warnings` out
                // altogether is accepted, as the skip rows answered by kNoReply show.
                awaitTask(crm.skipStageRequirement(u"p1"_s, u"a"_s, std::nullopt));
            } },
        ShapeCase { "clientNotAnObject", "POST", u"/clients/c1/unlock"_s, R"({"client":[]})",
            [](CrmDataSource &crm) { awaitTask(crm.unlockClient(u"c1"_s)); } }),
    crmtest::kCaseName);

// The connection is dropped without any reply, so there is neither a status nor a body to read;
// the caller must still get an AppException and not a lower-level error.
TEST_F(CrmControlReplies, ATransportFailureArrivesTyped)
{
    server.script("POST", u"/api/v1/clients/c1/lock"_s, ScriptedReply::drop());
    EXPECT_THROW(awaitTask(crm.lockClient(u"c1"_s, std::nullopt)), AppException);
}

// Covers the calls that build a path from an id supplied by the caller.
class CrmControlPaths : public crmtest::CrmCaseTest<PathCase> { };

TEST_P(CrmControlPaths, NeverLetAValueNameAnotherResource)
{
    expectPathsGuarded(GetParam());
}

// Each row passes the tested value on as the id and names the path it may lead to, with %1 in its
// place. The other arguments are fixed, so nothing else can change the address. A new call that
// puts an id into its path needs a row here, and one row for each variable segment. Listing photo
// sessions has none, because its project id goes into the query.
INSTANTIATE_TEST_SUITE_P(Builders, CrmControlPaths,
    testing::Values(PathCase { "patchClient",
                        [](CrmDataSource &crm, const QString &id) {
                            // The empty patch keeps the body out of play; only the address matters
                            // in these rows.
                            awaitTask(crm.patchClient(id, Json::object()));
                        },
                        u"/clients/%1"_s },
        PathCase { "poRequired",
            [](CrmDataSource &crm, const QString &id) {
                awaitTask(crm.togglePoRequired(id, true));
            },
            u"/clients/%1/po-required"_s },
        PathCase { "creditLimit",
            [](CrmDataSource &crm, const QString &id) {
                awaitTask(crm.setCreditLimit(id, 1, std::nullopt));
            },
            u"/clients/%1/credit-limit"_s },
        PathCase { "creditLimitRemoved",
            [](CrmDataSource &crm, const QString &id) { awaitTask(crm.removeCreditLimit(id)); },
            u"/clients/%1/credit-limit"_s },
        PathCase { "portalAccess",
            [](CrmDataSource &crm, const QString &id) { awaitTask(crm.setPortalAccess(id, true)); },
            u"/clients/%1/portal-access"_s },
        PathCase { "magicLinkEmail",
            [](CrmDataSource &crm, const QString &id) { awaitTask(crm.sendMagicLinkEmail(id)); },
            u"/clients/%1/send-magic-link-email"_s },
        PathCase { "magicLink",
            [](CrmDataSource &crm, const QString &id) { awaitTask(crm.generateMagicLink(id)); },
            u"/clients/%1/generate-magic-link"_s },
        PathCase { "lock",
            [](CrmDataSource &crm, const QString &id) {
                awaitTask(crm.lockClient(id, std::nullopt));
            },
            u"/clients/%1/lock"_s },
        PathCase { "unlock",
            [](CrmDataSource &crm, const QString &id) { awaitTask(crm.unlockClient(id)); },
            u"/clients/%1/unlock"_s },
        PathCase { "deactivate",
            [](CrmDataSource &crm, const QString &id) {
                awaitTask(crm.deactivateClient(id, std::nullopt));
            },
            u"/clients/%1/deactivate"_s },
        PathCase { "reactivate",
            [](CrmDataSource &crm, const QString &id) { awaitTask(crm.reactivateClient(id)); },
            u"/clients/%1/reactivate"_s },
        PathCase { "accountType",
            [](CrmDataSource &crm, const QString &id) {
                // One of the two optionals is enough here, since neither the name nor the flag is
                // part of the path.
                awaitTask(crm.updateAccountType(id, std::nullopt, true));
            },
            u"/account-types/%1"_s },
        PathCase { "accountTypeDeleted",
            [](CrmDataSource &crm, const QString &id) { awaitTask(crm.deleteAccountType(id)); },
            u"/account-types/%1"_s },
        PathCase { "accountOfADeletedContact",
            [](CrmDataSource &crm, const QString &id) {
                // This path has two variable segments, so it takes two rows: here the account
                // varies while the contact stays k1.
                awaitTask(crm.deleteAccountContact(id, u"k1"_s));
            },
            u"/accounts/%1/contacts/k1"_s },
        PathCase { "deletedContact",
            [](CrmDataSource &crm, const QString &id) {
                // The counterpart of the row above: the account stays a1 and the contact varies.
                awaitTask(crm.deleteAccountContact(u"a1"_s, id));
            },
            u"/accounts/a1/contacts/%1"_s },
        PathCase { "estimates",
            [](CrmDataSource &crm, const QString &id) { awaitTask(crm.getProjectEstimates(id)); },
            u"/projects/%1/estimates"_s },
        PathCase { "estimate",
            [](CrmDataSource &crm, const QString &id) { awaitTask(crm.getProjectEstimate(id)); },
            u"/project-estimates/%1"_s },
        PathCase { "estimatePatched",
            [](CrmDataSource &crm, const QString &id) {
                awaitTask(crm.patchProjectEstimate(id, Json::object()));
            },
            u"/project-estimates/%1"_s },
        PathCase { "estimateDeleted",
            [](CrmDataSource &crm, const QString &id) { awaitTask(crm.deleteProjectEstimate(id)); },
            u"/project-estimates/%1"_s },
        PathCase { "estimatePayment",
            [](CrmDataSource &crm, const QString &id) {
                // The id reaches the path through the payment itself and not through an argument,
                // so it has to be guarded in the same way. Amount and method stay at their
                // defaults because they belong to the body.
                const EstimatePayment payment { .estimateId = id,
                    .paymentDate = crmtest::localMoment("2025-01-01") };
                awaitTask(crm.recordProjectEstimatePayment(payment));
            },
            u"/project-estimates/%1/payments"_s },
        PathCase { "estimateExport",
            [](CrmDataSource &crm, const QString &id) {
                awaitTask(crm.exportProjectEstimateToQuickBooks(id));
            },
            u"/project-estimates/%1/export-quickbooks"_s },
        PathCase { "estimateAccepted",
            [](CrmDataSource &crm, const QString &id) { awaitTask(crm.acceptProjectEstimate(id)); },
            u"/project-estimates/%1/accept"_s },
        PathCase { "estimateSent",
            [](CrmDataSource &crm, const QString &id) { awaitTask(crm.sendProjectEstimate(id)); },
            u"/project-estimates/%1/send"_s },
        PathCase { "skipRequirement",
            [](CrmDataSource &crm, const QString &id) {
                // The requirement key is sent in the body, which leaves the project id as the one
                // variable segment.
                awaitTask(crm.skipStageRequirement(id, u"a"_s, std::nullopt));
            },
            u"/projects/%1/stage-requirements/skip"_s },
        PathCase { "description",
            [](CrmDataSource &crm, const QString &id) {
                // The path ends with the id, so a value that carried a slash through unencoded
                // would name something below the project.
                awaitTask(crm.patchProjectDescription(id, u"x"_s));
            },
            u"/projects/%1"_s },
        PathCase { "photoSession",
            [](CrmDataSource &crm, const QString &id) {
                awaitTask(crm.deleteVisualizerPhotoSession(id));
            },
            u"/visualizer/photo-sessions/%1"_s }),
    crmtest::kCaseName);

} // namespace
} // namespace crmcontrolstest
