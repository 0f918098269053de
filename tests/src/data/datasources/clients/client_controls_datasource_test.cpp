/*
 * Runs the CRM data sources against a scripted server and checks both directions: the request a
 * call sends and the value or failure it makes of the reply. Most tests are tables. A case holds a
 * method, a path written without the /api/v1 prefix, a reply and a lambda that makes the call on a
 * CrmTestSources, and the TEST_P of its suite passes the case to a helper from the request
 * fixture. Tests that read results script the server first, wait for the call with awaitTask and
 * then compare. Expected bodies are written as JSON text, so a renamed, added or dropped member
 * shows up in the case that names it.
 */
#include "../requests/request_case_fixture.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/utils/captured_log.h"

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

// Reply for the client actions that hand back the changed client. The client stands under its own
// "client" key beside a success flag, so a call that reads its result gets a readable one and the
// case can be about the request alone.
const Json kControlledClient { { "success", true }, { "client", kClient } };
// An account type has to stand under "data": the shape case accountTypeOnlyUnderData serves the
// same two members bare and expects a failure.
const Json kAccountType { { "data", { { "slug", "builder" }, { "name", "Builder" } } } };
// Wrapped in "data" for the same reason as the account type; estimateOnlyUnderData shows that a
// bare estimate is not read.
const Json kEstimate { { "data", { { "id", "e1" }, { "status", "sent" } } } };
// An empty object, for calls that need nothing from the reply. The lists of estimates and photo
// sessions and the daily summary are served it too, so they have to accept a reply without their
// members.
const Json kNoReply = Json::object();

// A fixture type of its own gives these tables their own suite name. The four instantiations below
// share its one test body and differ in their prefix, which lets two tables both use the case name
// patchSendsTheFieldsUnchanged.
class CrmControlRequests : public crmtest::CrmCaseTest<RequestCase> { };

// Runs once for each RequestCase. The values of a case are, in order, its name, the method, the
// path, the reply to serve, the call, the expected query items and, where there is one, the
// expected body.
TEST_P(CrmControlRequests, SendsTheDocumentedRequest)
{
    expectRequest(GetParam());
}

// Actions on a single client. Two kinds of call without content are kept apart here: lock and
// deactivate without a reason send the object "{}", while unlock, reactivate and the magic link
// calls are written with no body at all. For lock an empty reason also differs from a missing one:
// u"" sends {"reason":""}, nullopt sends {}.
INSTANTIATE_TEST_SUITE_P(ClientControls, CrmControlRequests,
    testing::Values(
        RequestCase { "patchSendsTheFieldsUnchanged", "PUT", u"/clients/c1"_s, kControlledClient,
            [](CrmTestSources &crm) {
                // The null has to reach the server as null, because dropping it would turn "clear
                // the notes" into "leave the notes alone". The caller's member order, notes before
                // email, is kept as well.
                Json fields { { "notes", nullptr }, { "email", "ann@example.com" } };
                awaitTask(crm.clients.patchClient(u"c1"_s, fields));
            },
            {}, R"({"notes":null,"email":"ann@example.com"})" },
        RequestCase { "purchaseOrderRequired", "POST", u"/clients/c1/po-required"_s,
            kControlledClient,
            [](CrmTestSources &crm) { awaitTask(crm.clients.togglePoRequired(u"c1"_s, true)); }, {},
            R"({"po_required":true})" },
        RequestCase { "creditLimitWithNotes", "POST", u"/clients/c1/credit-limit"_s,
            kControlledClient,
            [](CrmTestSources &crm) {
                // The amount has a fraction so that a conversion to a whole number on the way
                // would show: 500.5 must not arrive as 500.
                awaitTask(crm.clients.setCreditLimit(u"c1"_s, 500.5, u"Approved"_s));
            },
            {}, R"({"credit_limit":500.5,"notes":"Approved"})" },
        RequestCase { "creditLimitWithoutNotes", "POST", u"/clients/c1/credit-limit"_s,
            kControlledClient,
            [](CrmTestSources &crm) {
                // Zero is a real limit and is sent; taking the limit away is the separate DELETE
                // in the next case. The amount travels as a double, hence 0.0 in the body, and the
                // missing notes leave out their key instead of sending null.
                awaitTask(crm.clients.setCreditLimit(u"c1"_s, 0, std::nullopt));
            },
            {}, R"({"credit_limit":0.0})" },
        RequestCase { "creditLimitRemoved", "DELETE", u"/clients/c1/credit-limit"_s,
            kControlledClient,
            [](CrmTestSources &crm) { awaitTask(crm.clients.removeCreditLimit(u"c1"_s)); }, {} },
        RequestCase { "portalAccess", "POST", u"/clients/c1/portal-access"_s, kControlledClient,
            [](CrmTestSources &crm) { awaitTask(crm.clients.setPortalAccess(u"c1"_s, false)); }, {},
            R"({"enabled":false})" },
        RequestCase { "magicLinkEmailWithoutBody", "POST", u"/clients/c1/send-magic-link-email"_s,
            { { "success", true } },
            [](CrmTestSources &crm) { awaitTask(crm.clients.sendMagicLinkEmail(u"c1"_s)); }, {} },
        RequestCase { "magicLinkWithoutBody", "POST", u"/clients/c1/generate-magic-link"_s,
            { { "url", "https://portal.example.com/m/t" }, { "expires_at", "2025-03-08" } },
            [](CrmTestSources &crm) { awaitTask(crm.clients.generateMagicLink(u"c1"_s)); }, {} },
        RequestCase { "lockWithoutReasonSendsAnEmptyObject", "POST", u"/clients/c1/lock"_s,
            kControlledClient,
            [](CrmTestSources &crm) { awaitTask(crm.clients.lockClient(u"c1"_s, std::nullopt)); },
            {}, "{}" },
        RequestCase { "lockWithAnEmptyReasonSendsIt", "POST", u"/clients/c1/lock"_s,
            kControlledClient,
            [](CrmTestSources &crm) { awaitTask(crm.clients.lockClient(u"c1"_s, u""_s)); }, {},
            R"({"reason":""})" },
        RequestCase { "unlockWithoutBody", "POST", u"/clients/c1/unlock"_s, kControlledClient,
            [](CrmTestSources &crm) { awaitTask(crm.clients.unlockClient(u"c1"_s)); }, {} },
        RequestCase { "deactivateWithoutReasonSendsAnEmptyObject", "POST",
            u"/clients/c1/deactivate"_s, kControlledClient,
            [](CrmTestSources &crm) {
                // Without a reason the request still carries a JSON object, just an empty one. The
                // reason key is left out, not sent as null.
                awaitTask(crm.clients.deactivateClient(u"c1"_s, std::nullopt));
            },
            {}, "{}" },
        RequestCase { "deactivateWithReason", "POST", u"/clients/c1/deactivate"_s,
            kControlledClient,
            [](CrmTestSources &crm) {
                // The same action with a reason given, which adds the one member to the object.
                awaitTask(crm.clients.deactivateClient(u"c1"_s, u"Moved"_s));
            },
            {}, R"({"reason":"Moved"})" },
        RequestCase { "reactivateWithoutBody", "POST", u"/clients/c1/reactivate"_s,
            kControlledClient,
            [](CrmTestSources &crm) { awaitTask(crm.clients.reactivateClient(u"c1"_s)); }, {} }),
    crmtest::kCaseName);

// Account types and the removal of a contact. The deletes are served an empty object, so they must
// not expect the deleted record in the reply.
INSTANTIATE_TEST_SUITE_P(AccountTypesAndContacts, CrmControlRequests,
    testing::Values(
        RequestCase { "typeCreated", "POST", u"/account-types"_s, kAccountType,
            [](CrmTestSources &crm) { awaitTask(crm.accounts.createAccountType(u"Builder"_s)); },
            {}, R"({"name":"Builder"})" },
        RequestCase { "typeChangedWithNothingSendsAnEmptyObject", "PUT", u"/account-types/t1"_s,
            kAccountType,
            [](CrmTestSources &crm) {
                // The two optionals are the name and the active flag. With neither set no key is
                // written, and the PUT goes out with "{}" instead of being skipped.
                awaitTask(crm.accounts.updateAccountType(u"t1"_s, std::nullopt, std::nullopt));
            },
            {}, "{}" },
        RequestCase { "typeRenamedAndDeactivated", "PUT", u"/account-types/t1"_s, kAccountType,
            [](CrmTestSources &crm) {
                // A flag of false is a given value, not a missing one, so is_active has to appear
                // in the body. Testing the flag's value where its presence is meant would lose
                // exactly this case.
                awaitTask(crm.accounts.updateAccountType(u"t1"_s, u"Builders"_s, false));
            },
            {}, R"({"name":"Builders","is_active":false})" },
        RequestCase { "typeDeleted", "DELETE", u"/account-types/t1"_s, kNoReply,
            [](CrmTestSources &crm) { awaitTask(crm.accounts.deleteAccountType(u"t1"_s)); }, {} },
        RequestCase { "contactDeleted", "DELETE", u"/accounts/a1/contacts/k1"_s, kNoReply,
            [](CrmTestSources &crm) {
                // The account id comes first and the contact id second, giving
                // /accounts/a1/contacts/k1. Both are strings, so the compiler would not notice if
                // they were swapped; the path does.
                awaitTask(crm.accounts.deleteAccountContact(u"a1"_s, u"k1"_s));
            },
            {} }),
    crmtest::kCaseName);

// Estimates are listed under their project, /projects/p1/estimates, but a single one is addressed
// by its own id under /project-estimates. The export, accept and send actions take no content and
// are written without a body.
INSTANTIATE_TEST_SUITE_P(Estimates, CrmControlRequests,
    testing::Values(
        RequestCase { "list", "GET", u"/projects/p1/estimates"_s, kNoReply,
            [](CrmTestSources &crm) { awaitTask(crm.estimates.getProjectEstimates(u"p1"_s)); },
            {} },
        RequestCase { "one", "GET", u"/project-estimates/e1"_s, kEstimate,
            [](CrmTestSources &crm) { awaitTask(crm.estimates.getProjectEstimate(u"e1"_s)); }, {} },
        RequestCase { "patchSendsTheFieldsUnchanged", "PUT", u"/project-estimates/e1"_s, kEstimate,
            [](CrmTestSources &crm) {
                // The inner braces are the key and value pair, the outer ones the object. With a
                // single pair of braces the two strings would become a two-element array instead.
                Json fields { { "notes", "Oak doors" } };
                // The fields go out as given, with no member added around them.
                awaitTask(crm.estimates.patchProjectEstimate(u"e1"_s, fields));
            },
            {}, R"({"notes":"Oak doors"})" },
        RequestCase { "deleted", "DELETE", u"/project-estimates/e1"_s, kNoReply,
            [](CrmTestSources &crm) { awaitTask(crm.estimates.deleteProjectEstimate(u"e1"_s)); },
            {} },
        RequestCase { "paymentOnItsLocalDateAlwaysExported", "POST",
            u"/project-estimates/e1/payments"_s, kNoReply,
            [](CrmTestSources &crm) {
                // The moment is 23:30 local time and the body must say 2025-03-07. Converting to
                // UTC before cutting off the time would give 2025-03-08 in a zone behind UTC, so
                // the date has to be taken from the local moment. The payment has no member for
                // the export flag here, yet the body carries it as true.
                const EstimatePayment payment { .estimateId = u"e1"_s,
                    .amount = 120.5,
                    .paymentMethod = u"card"_s,
                    .paymentDate = crmtest::localMoment("2025-03-07T23:30:00"),
                    .referenceNumber = u"R-1"_s };
                awaitTask(crm.estimates.recordProjectEstimatePayment(payment));
            },
            {},
            R"({"amount":120.5,"payment_method":"card","payment_date":"2025-03-07",)"
            R"("export_quickbooks":true,"reference_number":"R-1"})" },
        RequestCase { "paymentWithoutReference", "POST", u"/project-estimates/e1/payments"_s,
            kNoReply,
            [](CrmTestSources &crm) {
                // With no reference number the key is left out, not sent as null or as an empty
                // string. The whole amount 10 still travels as the double 10.0, and the flag for
                // the export is true here too.
                const EstimatePayment payment { .estimateId = u"e1"_s,
                    .amount = 10,
                    .paymentMethod = u"cash"_s,
                    .paymentDate = crmtest::localMoment("2025-01-31") };
                awaitTask(crm.estimates.recordProjectEstimatePayment(payment));
            },
            {},
            R"({"amount":10.0,"payment_method":"cash","payment_date":"2025-01-31",)"
            R"("export_quickbooks":true})" },
        RequestCase { "exportWithoutBody", "POST", u"/project-estimates/e1/export-quickbooks"_s,
            kNoReply,
            [](CrmTestSources &crm) {
                // Only the id matters to this call. The case ends after its empty query list,
                // which leaves the expected body at its default.
                awaitTask(crm.estimates.exportProjectEstimateToQuickBooks(u"e1"_s));
            },
            {} },
        RequestCase { "acceptWithoutBody", "POST", u"/project-estimates/e1/accept"_s, kEstimate,
            [](CrmTestSources &crm) { awaitTask(crm.estimates.acceptProjectEstimate(u"e1"_s)); },
            {} },
        RequestCase { "sendWithoutBody", "POST", u"/project-estimates/e1/send"_s, kEstimate,
            [](CrmTestSources &crm) { awaitTask(crm.estimates.sendProjectEstimate(u"e1"_s)); },
            {} }),
    crmtest::kCaseName);

// Project, visualizer and reminder calls. They treat missing values in different ways: a missing
// skip mode is sent as null, while missing ids of a photo link are left out.
INSTANTIATE_TEST_SUITE_P(ProjectsAndVisualizer, CrmControlRequests,
    testing::Values(RequestCase { "skipUndoneSendsANullMode", "PUT",
                        u"/projects/p1/stage-requirements/skip"_s, kNoReply,
                        [](CrmTestSources &crm) {
                            // Passing nullopt as the mode takes the skip back. The key has to be
                            // present with null, unlike the reason of a lock, where a missing
                            // value drops the key.
                            awaitTask(crm.projects.skipStageRequirement(
                                u"p1"_s, u"deposit"_s, std::nullopt));
                        },
                        {}, R"({"req_key":"deposit","mode":null})" },
        RequestCase { "skipCompleted", "PUT", u"/projects/p1/stage-requirements/skip"_s, kNoReply,
            [](CrmTestSources &crm) {
                // The same path and requirement with a mode given; the text is passed on as it is.
                awaitTask(crm.projects.skipStageRequirement(u"p1"_s, u"deposit"_s, u"completed"_s));
            },
            {}, R"({"req_key":"deposit","mode":"completed"})" },
        RequestCase { "emptyDescriptionIsSent", "PUT", u"/projects/p1"_s,
            { { "project", kProject } },
            [](CrmTestSources &crm) {
                // An empty text is how a description is emptied, so it has to be sent as "" and
                // must not be taken for "nothing to change".
                awaitTask(crm.projects.patchProjectDescription(u"p1"_s, u""_s));
            },
            {}, R"({"description":""})" },
        RequestCase { "photoSessionsOfAProject", "GET", u"/visualizer/photo-sessions"_s, kNoReply,
            [](CrmTestSources &crm) {
                // The project id is a filter here and travels in the query as project_id=p1, not
                // in the path. That is why this call has no entry in the path table at the end.
                awaitTask(crm.visualizerSessions.getVisualizerPhotoSessions(u"p1"_s));
            },
            { u"project_id=p1"_s } },
        RequestCase { "photoLinkForEverything", "POST", u"/visualizer/photo-sessions"_s,
            { { "url", "https://example.com/u" } },
            [](CrmTestSources &crm) {
                // The initializers follow the members of the struct, project before client, while
                // the body puts client_id first. The order on the wire is therefore set by the
                // data source and not by this struct.
                const VisualizerPhotoLinkRequest request {
                    .projectId = u"p1"_s, .clientId = u"c1"_s, .quoteId = u"q1"_s
                };
                awaitTask(crm.visualizerSessions.createVisualizerPhotoLink(request));
            },
            {}, R"({"client_id":"c1","project_id":"p1","quote_id":"q1"})" },
        RequestCase { "photoLinkForAProject", "POST", u"/visualizer/photo-sessions"_s,
            { { "url", "https://example.com/u" } },
            [](CrmTestSources &crm) {
                // Ids that were not set leave no key behind, so a link for a project alone has a
                // body with project_id and nothing else.
                const VisualizerPhotoLinkRequest request { .projectId = u"p1"_s };
                awaitTask(crm.visualizerSessions.createVisualizerPhotoLink(request));
            },
            {}, R"({"project_id":"p1"})" },
        RequestCase { "photoSessionDeleted", "DELETE", u"/visualizer/photo-sessions/s1"_s, kNoReply,
            [](CrmTestSources &crm) {
                // A session is deleted by its own id; the project it belongs to is not part of the
                // request.
                awaitTask(crm.visualizerSessions.deleteVisualizerPhotoSession(u"s1"_s));
            },
            {} },
        RequestCase { "dailySummary", "GET", u"/reminders/summary"_s, kNoReply,
            [](CrmTestSources &crm) { awaitTask(crm.reminders.getDailySummary()); }, {} }),
    crmtest::kCaseName);

// Fixture for the tests that look at what is read from a reply. It inherits the scripted server
// and the sources, and adds a short way to script a JSON answer.
class CrmControlReplies : public crmtest::CrmScriptedTest {
protected:
    // Scripts one answer with status 200 for a path given without its prefix. Tests that need
    // another status or a dropped connection call server.script themselves, with the full path. It
    // has to run before the call that is to receive the answer.
    void reply(const QByteArray &method, const QString &path, const char *body)
    {
        // The body is passed on as raw bytes, so a test can fix the exact text, including the
        // order of members and values of the wrong type.
        server.script(
            method, u"/api/v1"_s + path, ScriptedReply::bytes(200, body, "application/json"));
    }
};

// Most replies are read from "data" when it is there; this one is not. The flag at the top of the
// body is the one that counts.
TEST_F(CrmControlReplies, TheMagicLinkEmailIsReadFromTheBodyNeverFromData)
{
    // The two levels contradict each other on purpose: success is true outside and false inside,
    // and the message exists only inside. Reading from the wrong level would change both members
    // of the result.
    reply("POST", u"/clients/c1/send-magic-link-email"_s,
        R"({"success":true,"data":{"success":false,"message":"inner"}})");
    const Json result = awaitTask(crm.clients.sendMagicLinkEmail(u"c1"_s));
    // The missing message becomes an empty string, and "inner" does not show up. A missing success
    // flag is not filled in like this: magicLinkEmailWithoutSuccess expects a failure for it.
    EXPECT_EQ(result.dump(), R"({"success":true,"message":""})");
}

// The result is rebuilt from the two known keys, so whatever else the server adds does not reach
// the caller.
TEST_F(CrmControlReplies, TheMagicLinkHasExactlyItsTwoKeysFromDataOrTheBody)
{
    // The wrapped form, with an extra token and with expires_at before url. The expected text has
    // url first and no token, which shows that the reply object is not just handed through.
    reply("POST", u"/clients/c1/generate-magic-link"_s,
        R"({"success":true,"data":{"expires_at":"2025-03-08T10:00:00Z","token":"t",)"
        R"("url":"https://portal.example.com/m/abc"}})");
    // The bare form, for a second client, so that both answers can be scripted before either call
    // is made.
    reply("POST", u"/clients/c2/generate-magic-link"_s,
        R"({"url":"https://portal.example.com/m/def","expires_at":"2025-03-09"})");
    EXPECT_EQ(awaitTask(crm.clients.generateMagicLink(u"c1"_s)).dump(),
        R"({"url":"https://portal.example.com/m/abc","expires_at":"2025-03-08T10:00:00Z"})");
    EXPECT_EQ(awaitTask(crm.clients.generateMagicLink(u"c2"_s)).dump(),
        R"({"url":"https://portal.example.com/m/def","expires_at":"2025-03-09"})");
}

// The sign-in link lets whoever holds it into the client's portal: neither the debug log nor a
// failure that could end up in a support ticket may carry it.
struct LinkCase {
    // Shown as the name of the single test, by way of kCaseName.
    const char *name;
    // The cases below all use 200: what is tested are answers that arrive but may not be readable.
    int status;
    // Plain text and not a Json value, because one case is not JSON at all.
    const char *reply;
};

class CrmMagicLinkSecrecy : public crmtest::CrmCaseTest<LinkCase> { };

// Whether the call succeeds is left open; the test holds for both outcomes. It looks at the two
// places where text can stay behind, the message of the failure and the log.
TEST_P(CrmMagicLinkSecrecy, TheLinkIsNeverLeftBehind)
{
    server.script("POST", u"/api/v1/clients/c1/generate-magic-link"_s,
        ScriptedReply::bytes(GetParam().status, GetParam().reply, "application/json"));
    // Has to exist before the call, since the lines to look at are written while the reply is
    // being read.
    CapturedLog log("default");
    // Stays empty when the call succeeds. The check on it then passes by itself and the log is
    // what is left to test.
    QString failureText;
    try {
        awaitTask(crm.clients.generateMagicLink(u"c1"_s));
    } catch (const AppException &failure) {
        // AppException is caught first because it has a message of its own; the handler below
        // takes the other standard exceptions, such as those of the JSON reading, through what().
        failureText = failure.message();
    } catch (const std::exception &failure) {
        failureText = QString::fromUtf8(failure.what());
    }
    // The search is for the first part of the token only, so a link that was shortened after it
    // would still be found. The text is streamed out to show where the link turned up.
    EXPECT_FALSE(failureText.contains(u"s3cr3t"_s)) << failureText.toStdString();
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(u"s3cr3t"_s)) << line.toStdString();
}

// One readable reply and four that break at different points: no expiry, an expiry that is a
// number, a body that is not JSON, and a link inside a list. In each of them the token is in the
// served text, so an error message that quotes its input would fail the test.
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

// A reply without "data" counts as no estimates. That is different from "data" holding something
// other than a list, which the shape cases estimatesInAnObject and estimateElementNotAnObject
// expect to fail.
TEST_F(CrmControlReplies, EstimatesWithoutDataAreNone)
{
    reply("GET", u"/projects/p1/estimates"_s, R"({"success":true})");
    EXPECT_TRUE(awaitTask(crm.estimates.getProjectEstimates(u"p1"_s)).isEmpty());
}

// The call returns the stage warnings as they stand after the change, read from "data" or from the
// top of the body.
TEST_F(CrmControlReplies, SkippingARequirementGivesTheWarningsAfterwards)
{
    // The wrapped answer has one warning, already marked as skipped; the bare one for p2 has two.
    // The different counts tell the two answers apart.
    reply("PUT", u"/projects/p1/stage-requirements/skip"_s,
        R"({"data":{"stage_warnings":[{"req_key":"deposit","skipped":true,"skip_mode":"completed"}]}})");
    reply("PUT", u"/projects/p2/stage-requirements/skip"_s,
        R"({"stage_warnings":[{"req_key":"a"},{"req_key":"b"}]})");
    const auto warnings
        = awaitTask(crm.projects.skipStageRequirement(u"p1"_s, u"deposit"_s, u"completed"_s));
    // Asserted and not just expected, because first() in the next line needs a list that is not
    // empty.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().skipped);
    // The bare form. Its warnings carry nothing but a req_key, so the skip members may be missing
    // from a warning.
    EXPECT_EQ(
        awaitTask(crm.projects.skipStageRequirement(u"p2"_s, u"a"_s, std::nullopt)).size(), 2);
}

// Entries that are not objects are passed over, where the list of estimates would fail as a whole
// for the same mistake.
TEST_F(CrmControlReplies, PhotoSessionsSkipWhatIsNoObject)
{
    // Four entries, of which the number 7 and the text "x" are dropped. The bad ones stand between
    // the good ones, so reading must go on after them and not stop at the first.
    reply("GET", u"/visualizer/photo-sessions"_s,
        R"({"data":{"sessions":[{"id":"s1"},7,"x",{"id":"s2"}]}})");
    const auto sessions = awaitTask(crm.visualizerSessions.getVisualizerPhotoSessions(u"p1"_s));
    // Two sessions have to be there before the second is looked at; at(1) on a shorter list would
    // abort the whole run.
    ASSERT_EQ(sessions.size(), 2);
    EXPECT_EQ(sessions.at(1).id, u"s2"_s);
}

// The same summary is served once at the top of the body and once under "data", and both have to
// give equal values.
TEST_F(CrmControlReplies, TheDailySummaryReadsBareAndWrappedAlike)
{
    server.script("GET", u"/api/v1/reminders/summary"_s,
        ScriptedReply::bytes(200,
            R"({"overdue_projects":[{"id":"p1","title":"Kitchen","client":"Ann"}]})",
            "application/json"));
    const DailySummary bare = awaitTask(crm.reminders.getDailySummary());
    // Scripted again for the same path after the first call has finished, so that the second call
    // gets the wrapped form.
    server.script("GET", u"/api/v1/reminders/summary"_s,
        ScriptedReply::bytes(200,
            R"({"success":true,"data":{"overdue_projects":[{"id":"p1","title":"Kitchen","client":"Ann"}]}})",
            "application/json"));
    const DailySummary wrapped = awaitTask(crm.reminders.getDailySummary());
    // Without this check two empty summaries would also be equal, and the comparison would pass
    // although nothing had been read.
    ASSERT_EQ(bare.overdueProjects.size(), 1);
    EXPECT_EQ(bare, wrapped);
}

// Holds replies that are valid JSON but have the wrong shape, with the kind of failure each one
// has to give.
class CrmControlShapes : public crmtest::CrmCaseTest<ShapeCase> { };

TEST_P(CrmControlShapes, FailAsTheReadingSays)
{
    expectShapeFailure(GetParam());
}

// Cases without a last value use the default kind of ShapeCase. Missing is named where a required
// member is absent from an object that was otherwise found: success for the magic link email and
// url for the photo link. A reply without "data" for an account type or an estimate is not in that
// group and keeps the default.
INSTANTIATE_TEST_SUITE_P(Replies, CrmControlShapes,
    testing::Values(
        ShapeCase { "accountTypeOnlyUnderData", "POST", u"/account-types"_s,
            R"({"slug":"builder","name":"Builder"})",
            [](CrmTestSources &crm) { awaitTask(crm.accounts.createAccountType(u"Builder"_s)); } },
        ShapeCase { "estimateOnlyUnderData", "GET", u"/project-estimates/e1"_s, R"({"id":"e1"})",
            [](CrmTestSources &crm) { awaitTask(crm.estimates.getProjectEstimate(u"e1"_s)); } },
        ShapeCase { "estimatesInAnObject", "GET", u"/projects/p1/estimates"_s,
            R"({"data":{"id":"e1"}})",
            [](CrmTestSources &crm) { awaitTask(crm.estimates.getProjectEstimates(u"p1"_s)); } },
        ShapeCase { "estimateElementNotAnObject", "GET", u"/projects/p1/estimates"_s,
            R"({"data":[{"id":"e1"},2]})",
            [](CrmTestSources &crm) { awaitTask(crm.estimates.getProjectEstimates(u"p1"_s)); } },
        ShapeCase { "magicLinkEmailWithoutSuccess", "POST", u"/clients/c1/send-magic-link-email"_s,
            R"({"message":"Sent"})",
            [](CrmTestSources &crm) { awaitTask(crm.clients.sendMagicLinkEmail(u"c1"_s)); },
            JsonFailureKind::Missing },
        ShapeCase { "magicLinkEmailSuccessNotAFlag", "POST", u"/clients/c1/send-magic-link-email"_s,
            R"({"success":"yes"})",
            [](CrmTestSources &crm) { awaitTask(crm.clients.sendMagicLinkEmail(u"c1"_s)); } },
        ShapeCase { "photoLinkWithoutUrl", "POST", u"/visualizer/photo-sessions"_s,
            R"({"data":{"id":"s1"}})",
            [](CrmTestSources &crm) {
                // The object under "data" is there but has an id and no url, so the failure has to
                // be about the member and not about the object around it.
                const VisualizerPhotoLinkRequest request { .projectId = u"p1"_s };
                awaitTask(crm.visualizerSessions.createVisualizerPhotoLink(request));
            },
            JsonFailureKind::Missing },
        ShapeCase { "stageWarningsNotAList", "PUT", u"/projects/p1/stage-requirements/skip"_s,
            R"({"data":{"stage_warnings":{}}})",
            [](CrmTestSources &crm) {
                // stage_warnings is an empty object here. It must not pass for an empty list of
                // warnings.
                awaitTask(crm.projects.skipStageRequirement(u"p1"_s, u"a"_s, std::nullopt));
            } },
        ShapeCase { "clientNotAnObject", "POST", u"/clients/c1/unlock"_s, R"({"client":[]})",
            [](CrmTestSources &crm) { awaitTask(crm.clients.unlockClient(u"c1"_s)); } }),
    crmtest::kCaseName);

// A connection that breaks off gives no status and no body, and still has to reach the caller as
// an AppException, like a refusal by the server.
TEST_F(CrmControlReplies, ATransportFailureArrivesTyped)
{
    server.script("POST", u"/api/v1/clients/c1/lock"_s, ScriptedReply::drop());
    EXPECT_THROW(awaitTask(crm.clients.lockClient(u"c1"_s, std::nullopt)), AppException);
}

class CrmControlPaths : public crmtest::CrmCaseTest<PathCase> { };

// The id is a value from outside the data source that becomes part of a path. A slash or a similar
// character in it must not make the request point at something else.
TEST_P(CrmControlPaths, NeverLetAValueNameAnotherResource)
{
    expectPathsGuarded(GetParam());
}

// Each entry is a call that takes the id as an argument, and the path it should produce with %1 in
// the place of the id. A new call that builds a path from a value needs an entry here, and a call
// with two ids needs one for each.
INSTANTIATE_TEST_SUITE_P(Builders, CrmControlPaths,
    testing::Values(PathCase { "patchClient",
                        [](CrmTestSources &crm, const QString &id) {
                            // An empty patch is enough, since the case is about the path and not
                            // about the body.
                            awaitTask(crm.clients.patchClient(id, Json::object()));
                        },
                        u"/clients/%1"_s },
        PathCase { "poRequired",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.clients.togglePoRequired(id, true));
            },
            u"/clients/%1/po-required"_s },
        PathCase { "creditLimit",
            [](CrmTestSources &crm, const QString &id) {
                // The limit and the missing notes are fillers; the DELETE case after it guards the
                // same path for the other method.
                awaitTask(crm.clients.setCreditLimit(id, 1, std::nullopt));
            },
            u"/clients/%1/credit-limit"_s },
        PathCase { "creditLimitRemoved",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.clients.removeCreditLimit(id));
            },
            u"/clients/%1/credit-limit"_s },
        PathCase { "portalAccess",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.clients.setPortalAccess(id, true));
            },
            u"/clients/%1/portal-access"_s },
        PathCase { "magicLinkEmail",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.clients.sendMagicLinkEmail(id));
            },
            u"/clients/%1/send-magic-link-email"_s },
        PathCase { "magicLink",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.clients.generateMagicLink(id));
            },
            u"/clients/%1/generate-magic-link"_s },
        PathCase { "lock",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.clients.lockClient(id, std::nullopt));
            },
            u"/clients/%1/lock"_s },
        PathCase { "unlock",
            [](CrmTestSources &crm, const QString &id) { awaitTask(crm.clients.unlockClient(id)); },
            u"/clients/%1/unlock"_s },
        PathCase { "deactivate",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.clients.deactivateClient(id, std::nullopt));
            },
            u"/clients/%1/deactivate"_s },
        PathCase { "reactivate",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.clients.reactivateClient(id));
            },
            u"/clients/%1/reactivate"_s },
        PathCase { "accountType",
            [](CrmTestSources &crm, const QString &id) {
                // Has an active flag but no name, the one mix of the two optionals that the
                // request cases above do not send.
                awaitTask(crm.accounts.updateAccountType(id, std::nullopt, true));
            },
            u"/account-types/%1"_s },
        PathCase { "accountTypeDeleted",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.accounts.deleteAccountType(id));
            },
            u"/account-types/%1"_s },
        PathCase { "accountOfADeletedContact",
            [](CrmTestSources &crm, const QString &id) {
                // The account id varies while the contact stays k1; the next case does it the
                // other way round. Testing both at once would not tell which of the two segments
                // was left unguarded.
                awaitTask(crm.accounts.deleteAccountContact(id, u"k1"_s));
            },
            u"/accounts/%1/contacts/k1"_s },
        PathCase { "deletedContact",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.accounts.deleteAccountContact(u"a1"_s, id));
            },
            u"/accounts/a1/contacts/%1"_s },
        PathCase { "estimates",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.estimates.getProjectEstimates(id));
            },
            u"/projects/%1/estimates"_s },
        PathCase { "estimate",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.estimates.getProjectEstimate(id));
            },
            u"/project-estimates/%1"_s },
        PathCase { "estimatePatched",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.estimates.patchProjectEstimate(id, Json::object()));
            },
            u"/project-estimates/%1"_s },
        PathCase { "estimateDeleted",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.estimates.deleteProjectEstimate(id));
            },
            u"/project-estimates/%1"_s },
        PathCase { "estimatePayment",
            [](CrmTestSources &crm, const QString &id) {
                // Here the id is a member of the payment and not an argument, so it has to be put
                // into the struct first. The date is set as well; the amount and the method stay
                // at their defaults.
                const EstimatePayment payment { .estimateId = id,
                    .paymentDate = crmtest::localMoment("2025-01-01") };
                awaitTask(crm.estimates.recordProjectEstimatePayment(payment));
            },
            u"/project-estimates/%1/payments"_s },
        PathCase { "estimateExport",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.estimates.exportProjectEstimateToQuickBooks(id));
            },
            u"/project-estimates/%1/export-quickbooks"_s },
        PathCase { "estimateAccepted",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.estimates.acceptProjectEstimate(id));
            },
            u"/project-estimates/%1/accept"_s },
        PathCase { "estimateSent",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.estimates.sendProjectEstimate(id));
            },
            u"/project-estimates/%1/send"_s },
        PathCase { "skipRequirement",
            [](CrmTestSources &crm, const QString &id) {
                // The requirement key goes into the body, so the project id is the only value to
                // guard in this path.
                awaitTask(crm.projects.skipStageRequirement(id, u"a"_s, std::nullopt));
            },
            u"/projects/%1/stage-requirements/skip"_s },
        PathCase { "description",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.projects.patchProjectDescription(id, u"x"_s));
            },
            u"/projects/%1"_s },
        PathCase { "photoSession",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.visualizerSessions.deleteVisualizerPhotoSession(id));
            },
            u"/visualizer/photo-sessions/%1"_s }),
    crmtest::kCaseName);

} // namespace
} // namespace crmcontrolstest
