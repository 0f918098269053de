/*
 * Runs a table of file, quote and order operations with one hostile value at a time and checks the
 * path each one sends. Each table entry pairs an expected path template with a call that puts the
 * value where the template has "{}". The parameterized test scripts generic replies, awaits each
 * call, and compares the request log before and after it. A value with an encoded form must
 * produce exactly one request with that form in the path, while a value without one must raise
 * AppException and send nothing.
 */
#include "data_sources_under_test.h"

#include "core/errors/app_exception.h"
#include "core/errors/crash_reporting.h"
#include "core/network/api_client.h"

#include "../../../core/network/network_fixture.h"
#include "support/sent_request_log.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

namespace {

// Every path of the CRM's files, quotes and orders with a value in it, the value standing for
// "{}".
struct CrmPathUse {
    // Relative to "/api/v1". Any fixed id in it, such as p1 or b1, must match the one the call
    // passes.
    QString path;
    testsupport::CaseCall<QCoro::Task<>(CrmTestSources &, const QString &)> call;
};

// Wraps operations with different result types as one Task<> signature by awaiting them and
// dropping the result.
template <typename Start> CrmPathUse crmPathUse(const char16_t *path, Start start)
{
    return { QString::fromUtf16(path),
        [start](CrmTestSources &crm, const QString &value) -> QCoro::Task<> {
            // Since this lambda is a coroutine, an exception thrown by `start` itself also
            // surfaces when the task is awaited. `start` lives in the closure and `value` is a
            // reference, so both must outlive the task.
            co_await start(crm, value);
        } };
}

// Each entry varies a single id and fixes the others, so a mismatch points at one argument. An
// operation whose path takes two ids therefore needs two entries.
QList<CrmPathUse> crmPathUses()
{
    // Static because the lambdas run after this function has returned; it also lets them name the
    // object without capturing it.
    static CrashReporting reporting;
    using V = const QString &;
    using Crm = CrmTestSources &;
    return {
        crmPathUse(
            u"/projects/{}/files", [](Crm crm, V v) { return crm.files.getProjectFiles({ v }); }),
        crmPathUse(u"/projects/p1/files/{}",
            [](Crm crm, V v) { return crm.files.deleteProjectFile({ u"p1"_s }, v); }),
        crmPathUse(u"/projects/{}/folders",
            [](Crm crm, V v) {
                return crm.files.createProjectFolder({ v }, u"A"_s, std::nullopt);
            }),
        crmPathUse(u"/projects/p1/folders/{}",
            [](Crm crm, V v) { return crm.files.deleteProjectFolder({ u"p1"_s }, v); }),
        crmPathUse(u"/pieces/{}/files",
            [](Crm crm, V v) {
                // The braced scope is positional: project, piece, client, account, activity. Here
                // the piece is set beside p1, and the expected path starts at the piece, not the
                // project.
                return crm.files.getProjectFiles({ u"p1"_s, v });
            }),
        crmPathUse(u"/pieces/k1/files/{}",
            [](Crm crm, V v) {
                return crm.files.deleteProjectFile({ u"p1"_s, u"k1"_s }, v);
            }),
        crmPathUse(u"/clients/{}/documents",
            [](Crm crm, V v) {
                // With a client in the scope, the expected paths use "documents" and
                // "document-folders" in place of "files" and "folders".
                return crm.files.getProjectFiles({ u"p1"_s, std::nullopt, v });
            }),
        crmPathUse(u"/clients/c1/documents/{}",
            [](Crm crm, V v) {
                // Here the id travels inside the update's fields rather than as its own argument,
                // yet it must still end up encoded in the path.
                return crm.files.updateProjectFile(
                    { u"p1"_s, std::nullopt, u"c1"_s }, { .fileId = v });
            }),
        crmPathUse(u"/clients/{}/document-folders",
            [](Crm crm, V v) {
                return crm.files.createProjectFolder(
                    { u"p1"_s, std::nullopt, v }, u"A"_s, std::nullopt);
            }),
        crmPathUse(u"/clients/c1/document-folders/{}",
            [](Crm crm, V v) {
                return crm.files.deleteProjectFolder({ u"p1"_s, std::nullopt, u"c1"_s }, v);
            }),
        crmPathUse(u"/accounts/{}/files",
            [](Crm crm, V v) {
                return crm.files.getProjectFiles({ u"p1"_s, std::nullopt, std::nullopt, v });
            }),
        crmPathUse(u"/accounts/b1/files/{}",
            [](Crm crm, V v) {
                return crm.files.deleteProjectFile(
                    { u"p1"_s, std::nullopt, std::nullopt, u"b1"_s }, v);
            }),
        crmPathUse(u"/accounts/{}/folders",
            [](Crm crm, V v) {
                return crm.files.createProjectFolder(
                    { u"p1"_s, std::nullopt, std::nullopt, v }, u"A"_s, std::nullopt);
            }),
        crmPathUse(u"/accounts/b1/folders/{}",
            [](Crm crm, V v) {
                return crm.files.updateProjectFolder(
                    { u"p1"_s, std::nullopt, std::nullopt, u"b1"_s }, { .folderId = v });
            }),
        crmPathUse(u"/activities/{}/files",
            [](Crm crm, V v) {
                // The activity is the fifth position, so the three optional ids between it and the
                // project are passed as nullopt.
                return crm.files.getProjectFiles(
                    { u"p1"_s, std::nullopt, std::nullopt, std::nullopt, v });
            }),
        crmPathUse(u"/activities/a1/files/{}",
            [](Crm crm, V v) {
                return crm.files.deleteProjectFile(
                    { u"p1"_s, std::nullopt, std::nullopt, std::nullopt, u"a1"_s }, v);
            }),
        crmPathUse(u"/activities/{}/folders",
            [](Crm crm, V v) {
                return crm.files.createProjectFolder(
                    { u"p1"_s, std::nullopt, std::nullopt, std::nullopt, v }, u"A"_s, std::nullopt);
            }),
        crmPathUse(u"/activities/a1/folders/{}",
            [](Crm crm, V v) {
                return crm.files.deleteProjectFolder(
                    { u"p1"_s, std::nullopt, std::nullopt, std::nullopt, u"a1"_s }, v);
            }),
        crmPathUse(u"/projects/{}/inventory-files",
            [](Crm crm, V v) { return crm.files.getProjectInventoryFiles(v); }),
        crmPathUse(u"/activities/{}/root-folder",
            [](Crm crm, V v) { return crm.files.getOrCreateActivityFolder(v, std::nullopt); }),
        crmPathUse(u"/projects/{}/activity-folder",
            [](Crm crm, V v) { return crm.files.getOrCreateActivityFolder(u"a1"_s, v); }),
        crmPathUse(u"/projects/{}/files/bulk-delete",
            [](Crm crm, V v) { return crm.files.deleteProjectFilesBulk({ u"f1"_s }, v); }),
        crmPathUse(
            u"/projects/{}/drawings", [](Crm crm, V v) { return crm.files.getProjectDrawings(v); }),
        crmPathUse(u"/drawings/{}",
            [](Crm crm, V v) {
                // An empty object is enough, since only the path is compared.
                return crm.files.updateDrawing(v, BaseDataSource::Json::object(), reporting);
            }),
        crmPathUse(u"/quotes/{}", [](Crm crm, V v) { return crm.quotes.getQuote(v); }),
        crmPathUse(u"/quotes/{}/approval-history",
            [](Crm crm, V v) { return crm.quotes.getQuoteApprovalHistory(v); }),
        crmPathUse(u"/quotes/{}/send", [](Crm crm, V v) { return crm.quotes.sendQuote(v, {}); }),
        crmPathUse(
            u"/quotes/{}/share-pdf", [](Crm crm, V v) { return crm.quotes.shareQuotePdf(v, {}); }),
        crmPathUse(u"/quotes/{}/follow-ups",
            [](Crm crm, V v) { return crm.quotes.setQuoteFollowUpsStopped(v, true); }),
        crmPathUse(u"/quotes/{}/record-deposit",
            [](Crm crm, V v) { return crm.quotes.recordManualQuoteDeposit(v, {}); }),
        crmPathUse(u"/quotes/{}/deposit-request",
            [](Crm crm, V v) { return crm.quotes.sendDepositRequest(v, {}, QString()); }),
        crmPathUse(u"/orders/from-quote/{}",
            [](Crm crm, V v) { return crm.orders.createOrderFromQuote(v, {}); }),
        crmPathUse(u"/orders/{}/record-payment",
            [](Crm crm, V v) { return crm.orders.recordPayment(1, u"cash"_s, v, std::nullopt); }),
        crmPathUse(u"/projects/{}/send-payment-link",
            [](Crm crm, V v) { return crm.orders.sendPaymentLink(1, std::nullopt, v); }),
        crmPathUse(u"/quotes/{}/submit-for-approval",
            [](Crm crm, V v) {
                return crm.quotes.submitQuoteForApproval(v, std::nullopt, std::nullopt);
            }),
        crmPathUse(u"/quotes/{}/approve",
            [](Crm crm, V v) { return crm.quotes.approveQuote(v, std::nullopt); }),
        crmPathUse(
            u"/quotes/{}/reject", [](Crm crm, V v) { return crm.quotes.rejectQuote(v, u"No"_s); }),
        crmPathUse(u"/quotes/{}/mark-accepted",
            [](Crm crm, V v) { return crm.quotes.markQuoteAsAccepted(v, {}); }),
        crmPathUse(u"/quotes/{}/cancel-acceptance",
            [](Crm crm, V v) { return crm.quotes.cancelQuoteAcceptance(v, std::nullopt); }),
        crmPathUse(u"/quotes/{}/share-link",
            [](Crm crm, V v) { return crm.quotes.getQuoteAcceptLink(v); }),
        crmPathUse(u"/quotes/{}/email-preview",
            [](Crm crm, V v) { return crm.quotes.quoteEmailPreview(v, { .type = u"send"_s }); }),
        crmPathUse(u"/quotes/{}/deposit-request-preview",
            [](Crm crm, V v) { return crm.quotes.depositRequestPreview(v); }),
        crmPathUse(u"/orders/{}", [](Crm crm, V v) { return crm.orders.getOrder(v); }),
        crmPathUse(u"/orders/{}/cancel", [](Crm crm, V v) { return crm.orders.cancelOrder(v); }),
        crmPathUse(u"/orders/{}/export-quickbooks",
            [](Crm crm, V v) { return crm.orders.exportToQuickBooks(v); }),
        crmPathUse(u"/orders/{}/retry-quickbooks",
            [](Crm crm, V v) { return crm.orders.retryQuickBooksExport(v); }),
        crmPathUse(u"/orders/{}/disable-quickbooks",
            [](Crm crm, V v) { return crm.orders.disableQuickBooksExport(v); }),
    };
}

struct CrmHostileValue {
    // Becomes the test name suffix, so it must be unique and limited to letters and digits.
    const char *name;
    QString value;
    std::optional<QString> encoded; // none: refused before any request
};

class CrmHostilePaths : public nettest::SharedClientTest,
                        public testing::WithParamInterface<CrmHostileValue> {
protected:
    // The base fixture is constructed first, so its client and context are ready here. The test
    // logs that same client.
    CrmTestSources crm { std::make_shared<ApiClient>(client, context) };
};

TEST_P(CrmHostilePaths, StayOneSegmentOrAreNeverSent)
{
    const CrmHostileValue &hostile = GetParam();
    const auto sent = testsupport::SentRequestLog::attachTo(*client);
    // The wildcard leaves the path unchecked at this point; the exact comparison is made on the
    // log below.
    for (const QByteArray method : { "GET", "POST", "PUT", "PATCH", "DELETE" })
        server.script(method, u"/api/v1/*"_s, ScriptedReply::json(200, { { "success", true } }));

    for (const CrmPathUse &use : crmPathUses()) {
        SCOPED_TRACE(use.path.toStdString());
        // The log keeps growing across the loop, so each use is judged by the difference from this
        // count.
        const qsizetype before = sent->sent.size();
        // A reply of another shape than the operation reads may fail it; only the path and
        // whether anything was sent matter here.
        bool typedFailure = false;
        try {
            awaitTask(use.call(crm, hostile.value));
        } catch (const AppException &) {
            // Must stay ahead of the std::exception handler, which would otherwise take an
            // AppException derived from it.
            typedFailure = true;
        } catch (const std::exception &) {
            // Tolerated for a value that is sent, but a refused value then fails the check below,
            // because refusal has to be an AppException.
            typedFailure = false;
        }
        // Both conditions matter: an error raised after sending would pass the first check and
        // fail the second.
        if (!hostile.encoded) {
            EXPECT_TRUE(typedFailure);
            EXPECT_EQ(sent->sent.size(), before);
            continue;
        }
        // Stops the test on a mismatch, since last() needs a non-empty log and could otherwise
        // return an earlier use's request.
        ASSERT_EQ(sent->sent.size(), before + 1);
        // For "a/b", "/projects/{}/files" becomes "/api/v1/projects/a%2Fb/files". The template is
        // copied because replace() edits in place.
        EXPECT_EQ(sent->sent.last().encodedPath,
            u"/api/v1"_s + QString(use.path).replace(u"{}"_s, *hostile.encoded));
    }
}

// Encoded forms are written out by hand, not computed, so the test does not lean on the encoder it
// checks. In "%2e" the percent sign itself becomes "%25", giving "%252e"; left alone, it would
// decode to a dot. "../x" may be sent because its encoded slash keeps it in one segment, whereas a
// bare ".." is refused.
INSTANTIATE_TEST_SUITE_P(Values, CrmHostilePaths,
    testing::Values(CrmHostileValue { "parentThenName", u"../x"_s, u"..%2Fx"_s },
        CrmHostileValue { "slash", u"a/b"_s, u"a%2Fb"_s },
        CrmHostileValue { "query", u"?x"_s, u"%3Fx"_s },
        CrmHostileValue { "fragment", u"#"_s, u"%23"_s },
        CrmHostileValue { "encodedDot", u"%2e"_s, u"%252e"_s },
        CrmHostileValue { "nonAscii", u"ünï"_s, u"%C3%BCn%C3%AF"_s },
        CrmHostileValue { "empty", QString(), std::nullopt },
        CrmHostileValue { "nullText", u"null"_s, std::nullopt },
        CrmHostileValue { "parent", u".."_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
