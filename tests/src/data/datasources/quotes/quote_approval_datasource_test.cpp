/*
 * Checks what the approval, acceptance, order and link calls send and how their replies are read,
 * with a scripted server standing behind the real client. The table-driven tests take a call from
 * their row, run it on the fixture's data sources, and then inspect either the last recorded
 * request or the value or exception that came back. Replies must be scripted before the call is
 * awaited, and requests are read only after it has finished. The last group also captures the log,
 * to search it and the failure text for the link.
 */
#include "../requests/data_sources_under_test.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../../../core/utils/captured_log.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// The quote and the orders carry different ids, q1 and o1, but the same company and project.
const Json kApprovalQuote { { "id", "q1" }, { "company_id", "co1" }, { "project_id", "p1" } };
const Json kApprovalOrder { { "id", "o1" }, { "company_id", "co1" }, { "project_id", "p1" } };
// The added url lets one reply serve calls that read an order and the call that reads a link, both
// from data.
const Json kApprovalOrderWithLink { { "id", "o1" }, { "company_id", "co1" }, { "project_id", "p1" },
    { "url", "https://accept/q1" } };

class CrmApprovalTest : public nettest::SharedClientTest {
protected:
    CrmTestSources crm { std::make_shared<ApiClient>(client, context) };
};

// What each request sends: its method, path and body, or no body at all.

struct ApprovalShapeCase {
    const char *name;
    // The sources come in as an argument because the table is built before any fixture exists;
    // each test passes its own.
    testsupport::CaseCall<QCoro::Task<>(CrmTestSources &)> call;
    QByteArray method;
    QString path;
    const char *body; // nullptr: no body
};

// Has no members of its own: it joins the shared sources to the row type so that TEST_P can use
// both.
class CrmApprovalShapes : public CrmApprovalTest,
                          public testing::WithParamInterface<ApprovalShapeCase> { };

// Turns calls with different result types into one type, a task without a value, so they fit in
// one table. The returned lambda is a coroutine that captures start, and captures live in the
// lambda object, not in the coroutine frame. The std::function must therefore outlive the task;
// here the test parameter holds it until the await has ended.
template <typename Start> std::function<QCoro::Task<>(CrmTestSources &)> ignoringResult(Start start)
{
    return [start](CrmTestSources &crm) -> QCoro::Task<> { co_await start(crm); };
}

TEST_P(CrmApprovalShapes, SendTheirBody)
{
    const ApprovalShapeCase &c = GetParam();
    // One reply has to satisfy the reader of every row: quote calls find an object under quote,
    // order calls find one under data, and the link call finds url inside data. A new row whose
    // call reads another shape needs that shape added here, or it throws before its request is
    // checked.
    server.script(c.method, u"/api/v1"_s + c.path,
        ScriptedReply::json(200,
            { { "success", true }, { "data", kApprovalOrderWithLink },
                { "quote", kApprovalQuote } }));
    awaitTask(c.call(crm));
    const auto &request = server.requests().last();
    EXPECT_EQ(request.method, c.method);
    // A null body and "{}" are different expectations: the first demands that no bytes were sent,
    // the second an empty JSON object.
    if (c.body)
        EXPECT_EQ(QString::fromUtf8(request.body), QString::fromUtf8(c.body));
    else
        EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
}

// Bodies are compared as text, so the order of the keys is part of what each row fixes. Reordering
// fields in a data source breaks these rows even though the JSON means the same.
INSTANTIATE_TEST_SUITE_P(Requests, CrmApprovalShapes,
    testing::Values(
        ApprovalShapeCase { "submitWithNothing", ignoringResult([](CrmTestSources &crm) {
                               // With neither approver nor comment the call still sends an object,
                               // "{}", and not an empty body.
                               return crm.quotes.submitQuoteForApproval(
                                   u"q1"_s, std::nullopt, std::nullopt);
                           }),
            "POST", u"/quotes/q1/submit-for-approval"_s, "{}" },
        ApprovalShapeCase { "submitCommentBeforeApprover", ignoringResult([](CrmTestSources &crm) {
                               // The approver is passed before the comment, yet the body has
                               // comment first: u9 ends up under approver_id, Please under
                               // comment.
                               return crm.quotes.submitQuoteForApproval(
                                   u"q1"_s, u"u9"_s, u"Please"_s);
                           }),
            "POST", u"/quotes/q1/submit-for-approval"_s,
            R"({"comment":"Please","approver_id":"u9"})" },
        ApprovalShapeCase { "approveWithoutComment", ignoringResult([](CrmTestSources &crm) {
                               return crm.quotes.approveQuote(u"q1"_s, std::nullopt);
                           }),
            "POST", u"/quotes/q1/approve"_s, "{}" },
        ApprovalShapeCase { "approveWithEmptyComment", ignoringResult([](CrmTestSources &crm) {
                               // A default QString is still a given value in the optional, so the
                               // key is sent with an empty text. Compare the row above, where
                               // std::nullopt leaves the key out.
                               return crm.quotes.approveQuote(u"q1"_s, QString());
                           }),
            "POST", u"/quotes/q1/approve"_s, R"({"comment":""})" },
        ApprovalShapeCase { "reject", ignoringResult([](CrmTestSources &crm) {
                               return crm.quotes.rejectQuote(u"q1"_s, u"Too high"_s);
                           }),
            "POST", u"/quotes/q1/reject"_s, R"({"comment":"Too high"})" },
        ApprovalShapeCase { "acceptWithNothingSet", ignoringResult([](CrmTestSources &crm) {
                               // With no option set, even the boolean flags are absent from the
                               // body; a false is not sent in their place.
                               return crm.quotes.markQuoteAsAccepted(u"q1"_s, {});
                           }),
            "POST", u"/quotes/q1/mark-accepted"_s, "{}" },
        ApprovalShapeCase { "acceptEverythingInOrder", ignoringResult([](CrmTestSources &crm) {
                               // Sets each option this row knows to a value that must appear,
                               // including empty notes, which are sent as "". The overrides go
                               // through as the JSON array they were given as.
                               return crm.quotes.markQuoteAsAccepted(u"q1"_s,
                                   { .notes = u""_s,
                                       .skipClientNotification = true,
                                       .skipRequestDeposit = true,
                                       .confirmSupersede = true,
                                       .supersedesQuoteId = u"q0"_s,
                                       .paymentAction = u"refund"_s,
                                       .refundDifference = true,
                                       .activityOverrides
                                       = Json::array({ { { "type", "install" } } }) });
                           }),
            "POST", u"/quotes/q1/mark-accepted"_s,
            R"({"notes":"","skip_client_notification":true,"skip_request_deposit":true,"confirm_supersede":true,"supersedes_quote_id":"q0","payment_action":"refund","refund_difference":true,"activity_overrides":[{"type":"install"}]})" },
        ApprovalShapeCase { "cancelAcceptanceWithoutReason",
            ignoringResult([](CrmTestSources &crm) {
                // An empty reason drops its key, unlike the empty approval comment above, while
                // confirm_cancel_with_orders is sent as true with or without a reason.
                return crm.quotes.cancelQuoteAcceptance(u"q1"_s, QString());
            }),
            "POST", u"/quotes/q1/cancel-acceptance"_s, R"({"confirm_cancel_with_orders":true})" },
        ApprovalShapeCase { "cancelAcceptanceWithReason", ignoringResult([](CrmTestSources &crm) {
                               return crm.quotes.cancelQuoteAcceptance(u"q1"_s, u"Changed mind"_s);
                           }),
            "POST", u"/quotes/q1/cancel-acceptance"_s,
            R"({"reason":"Changed mind","confirm_cancel_with_orders":true})" },
        ApprovalShapeCase { "updateOrderAsGiven", ignoringResult([](CrmTestSources &crm) {
                               // The JSON is passed on untouched: the null for po must reach the
                               // body, since leaving it out would no longer tell the backend to
                               // change that field.
                               return crm.orders.updateOrder(
                                   u"o1"_s, Json { { "notes", "x" }, { "po", nullptr } });
                           }),
            "PATCH", u"/orders/o1"_s, R"({"notes":"x","po":null})" },
        ApprovalShapeCase { "cancelOrderSendsAnEmptyObject",
            ignoringResult([](CrmTestSources &crm) { return crm.orders.cancelOrder(u"o1"_s); }),
            "POST", u"/orders/o1/cancel"_s, "{}" },
        ApprovalShapeCase { "exportHasNoBody", ignoringResult([](CrmTestSources &crm) {
                               // The QuickBooks rows expect no body at all, in contrast to
                               // cancelOrder, which posts "{}".
                               return crm.orders.exportToQuickBooks(u"o1"_s);
                           }),
            "POST", u"/orders/o1/export-quickbooks"_s, nullptr },
        ApprovalShapeCase { "retryHasNoBody", ignoringResult([](CrmTestSources &crm) {
                               return crm.orders.retryQuickBooksExport(u"o1"_s);
                           }),
            "POST", u"/orders/o1/retry-quickbooks"_s, nullptr },
        ApprovalShapeCase { "disableHasNoBody", ignoringResult([](CrmTestSources &crm) {
                               return crm.orders.disableQuickBooksExport(u"o1"_s);
                           }),
            "POST", u"/orders/o1/disable-quickbooks"_s, nullptr },
        ApprovalShapeCase { "acceptLinkHasNoBody", ignoringResult([](CrmTestSources &crm) {
                               // Getting the link is a POST without a body; the reply's data.url
                               // is what makes this row's call succeed.
                               return crm.quotes.getQuoteAcceptLink(u"q1"_s);
                           }),
            "POST", u"/quotes/q1/share-link"_s, nullptr },
        ApprovalShapeCase { "emailPreviewTypeAlwaysTheRestWhenGiven",
            ignoringResult([](CrmTestSources &crm) {
                // Only type is set, so approver, comment, message and send_pdf must all stay out
                // of the body.
                return crm.quotes.quoteEmailPreview(u"q1"_s, { .type = u"send"_s });
            }),
            "POST", u"/quotes/q1/email-preview"_s, R"({"type":"send"})" },
        ApprovalShapeCase { "emailPreviewAllGiven", ignoringResult([](CrmTestSources &crm) {
                               // Values that are given but look empty are still sent: false for
                               // send_pdf and "" for custom_message. The body puts send_pdf before
                               // custom_message, the reverse of the order in which they are set
                               // here.
                               return crm.quotes.quoteEmailPreview(u"q1"_s,
                                   { .type = u"approval"_s,
                                       .approverId = u"u2"_s,
                                       .comment = u"ok"_s,
                                       .customMessage = u""_s,
                                       .sendPdf = false });
                           }),
            "POST", u"/quotes/q1/email-preview"_s,
            R"({"type":"approval","approver_id":"u2","comment":"ok","send_pdf":false,"custom_message":""})" },
        ApprovalShapeCase { "depositPreviewHasNoBody", ignoringResult([](CrmTestSources &crm) {
                               return crm.quotes.depositRequestPreview(u"q1"_s);
                           }),
            "POST", u"/quotes/q1/deposit-request-preview"_s, nullptr },
        ApprovalShapeCase { "deleteOrder",
            ignoringResult([](CrmTestSources &crm) { return crm.orders.deleteOrder(u"o1"_s); }),
            "DELETE", u"/orders/o1"_s, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

// An order may arrive inside an envelope under data or as the whole body; both readings must yield
// equal orders.
TEST_F(CrmApprovalTest, AnOrderReadsAlikeFromAnEnvelopeAndFromTheBody)
{
    server.script("GET", u"/api/v1/orders/o1"_s,
        ScriptedReply::json(200, { { "success", true }, { "data", kApprovalOrder } }));
    server.script("GET", u"/api/v1/orders/o2"_s, ScriptedReply::json(200, kApprovalOrder));
    // The two paths have separate replies, so it does not matter which argument is evaluated
    // first. Both replies hold the same order, id o1, which is why the results can be compared
    // directly.
    EXPECT_EQ(awaitTask(crm.orders.getOrder(u"o1"_s)), awaitTask(crm.orders.getOrder(u"o2"_s)));
}

TEST_F(CrmApprovalTest, TheAcceptLinkMustBeText)
{
    // The first reply nests the link under data, the second has url at the top level but as a
    // number. The 7 must raise JsonTypeError and not turn into the text "7".
    server.script("POST", u"/api/v1/quotes/q1/share-link"_s,
        ScriptedReply::json(200, { { "data", { { "url", "https://accept/q1" } } } }));
    server.script(
        "POST", u"/api/v1/quotes/q2/share-link"_s, ScriptedReply::json(200, { { "url", 7 } }));
    EXPECT_EQ(awaitTask(crm.quotes.getQuoteAcceptLink(u"q1"_s)), u"https://accept/q1"_s);
    EXPECT_THROW(awaitTask(crm.quotes.getQuoteAcceptLink(u"q2"_s)), JsonTypeError);
}

struct LineItemsCase {
    const char *name;
    Json quote;
    // The expected items in the order of the reply; an empty list means the call succeeds with
    // nothing, not that it fails.
    QList<Json> items;
};

class CrmRawLineItems : public CrmApprovalTest,
                        public testing::WithParamInterface<LineItemsCase> { };

// Raw line items are given back as JSON without being read into a model, so the comparison is with
// the objects exactly as scripted.
TEST_P(CrmRawLineItems, KeepOnlyTheObjects)
{
    server.script(
        "GET", u"/api/v1/quotes/q1"_s, ScriptedReply::json(200, { { "quote", GetParam().quote } }));
    EXPECT_EQ(awaitTask(crm.quotes.getQuoteRawLineItems(u"q1"_s)), GetParam().items);
}

// A missing list and a list that is an object both give no items; the value 1 inside that object
// is not picked up. In the last row the array [3, {"sku":"B"}] loses the 3 and yields one item.
INSTANTIATE_TEST_SUITE_P(Shapes, CrmRawLineItems,
    testing::Values(LineItemsCase { "noLineItems", { { "id", "q1" } }, {} },
        LineItemsCase { "lineItemsAnObject", { { "line_items", { { "a", 1 } } } }, {} },
        LineItemsCase { "numberAndObject",
            { { "line_items", Json::array({ 3, { { "sku", "B" } } }) } },
            { Json { { "sku", "B" } } } }),
    [](const auto &info) { return std::string(info.param.name); });

// The caller needs the payment details of a 409 to decide how to go on, so the exception must
// carry the existing_payment object along with the status.
TEST_F(CrmApprovalTest, ASupersedeRefusalCarriesTheExistingPayment)
{
    const Json existing { { "net_paid", 500 }, { "new_total", 800 }, { "currency", "USD" } };
    server.script("POST", u"/api/v1/quotes/q1/mark-accepted"_s,
        ScriptedReply::json(409,
            { { "message", "The project already has an accepted quote" },
                { "existing_payment", existing } }));
    try {
        awaitTask(crm.quotes.markQuoteAsAccepted(u"q1"_s, {}));
        FAIL() << "the acceptance went through";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.statusCode(), 409);
        // Stops the test when there is no payment, since the next line dereferences it.
        ASSERT_TRUE(failure.existingPayment());
        EXPECT_EQ(*failure.existingPayment(), existing);
    }
}

} // namespace

namespace {

// Accept and share links let anyone open the quote: whatever becomes of the call, the link never
// reaches the log or the failure's text.
struct QuoteLinkCase {
    const char *name;
    // Keeps the QString result, unlike the calls wrapped by ignoringResult, because the link
    // itself is compared when a reply is good.
    testsupport::CaseCall<QCoro::Task<QString>(CrmTestSources &)> call;
    QByteArray method;
    QString path;
    ScriptedReply reply;
};

class CrmLinksStayPrivate : public CrmApprovalTest,
                            public testing::WithParamInterface<QuoteLinkCase> { };

// The searches below look only for the last path segment, so a log line or message may name the
// host and still pass.
const char *const kQuoteLink = "https://portal.example/q/8f3a9c1d2e";

TEST_P(CrmLinksStayPrivate, WhateverTheReply)
{
    const QuoteLinkCase &c = GetParam();
    server.script(c.method, u"/api/v1"_s + c.path, c.reply);
    // Created before the call, so that what is logged while the request runs and while its reply
    // is read is captured.
    CapturedLog log("default");
    // Stays empty when the call returns a link, and then only the log can fail the checks below.
    QString failureText;
    try {
        // A call that throws leaves before the comparison, so only a link that was really returned
        // is compared.
        EXPECT_EQ(awaitTask(c.call(crm)), QString::fromLatin1(kQuoteLink));
    } catch (const AppException &failure) {
        // AppException is caught first to read its message(); other failures, such as those of the
        // JSON readers, are searched through what().
        failureText = failure.message();
    } catch (const std::exception &failure) {
        failureText = QString::fromUtf8(failure.what());
    }
    EXPECT_FALSE(failureText.contains(u"8f3a9c1d2e"_s)) << failureText.toStdString();
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(u"8f3a9c1d2e"_s)) << line.toStdString();
}

// Passes the data source's own task through without being a coroutine itself, so three rows can
// name it directly.
QCoro::Task<QString> quoteAcceptLink(CrmTestSources &crm)
{
    return crm.quotes.getQuoteAcceptLink(u"q1"_s);
}

// Sets only the file name and the bytes; the reply, not the upload, is what these rows vary.
QCoro::Task<QString> quotePdfLink(CrmTestSources &crm)
{
    return crm.quotes.shareQuotePdf(u"q1"_s, { .fileName = u"Q.pdf"_s, .pdf = "%PDF" });
}

// Each call is tried with a good reply, a reply with the link in the wrong place or type, and a
// refusal. The misplaced links (url as an array, data as a bare string) would surface if a type
// error quoted the value it could not read, and the refusals would surface if the error text
// echoed the whole body.
INSTANTIATE_TEST_SUITE_P(Replies, CrmLinksStayPrivate,
    testing::Values(
        QuoteLinkCase { "acceptLinkGiven", quoteAcceptLink, "POST", u"/quotes/q1/share-link"_s,
            ScriptedReply::json(200, { { "data", { { "url", kQuoteLink } } } }) },
        QuoteLinkCase { "acceptLinkInAListFails", quoteAcceptLink, "POST",
            u"/quotes/q1/share-link"_s,
            ScriptedReply::json(200, { { "data", { { "url", Json::array({ kQuoteLink }) } } } }) },
        QuoteLinkCase { "acceptLinkInARefusal", quoteAcceptLink, "POST", u"/quotes/q1/share-link"_s,
            ScriptedReply::json(500, { { "message", "Could not share" }, { "url", kQuoteLink } }) },
        QuoteLinkCase { "shareLinkGiven", quotePdfLink, "POST", u"/quotes/q1/share-pdf"_s,
            ScriptedReply::json(200, { { "url", kQuoteLink } }) },
        QuoteLinkCase { "shareLinkUnderAnotherEnvelopeFails", quotePdfLink, "POST",
            u"/quotes/q1/share-pdf"_s, ScriptedReply::json(200, { { "data", kQuoteLink } }) },
        QuoteLinkCase { "shareLinkInARefusal", quotePdfLink, "POST", u"/quotes/q1/share-pdf"_s,
            ScriptedReply::json(422, { { "error", "Too large" }, { "url", kQuoteLink } }) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
