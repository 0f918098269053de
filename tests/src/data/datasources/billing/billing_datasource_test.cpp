/*
 * Drives BillingDatasource through the fixture's client against a scripted server and checks both
 * directions: the method, path, query and body that go out, and what becomes of the reply. A test
 * scripts its replies first, then runs the call to its end, then looks at the requests the server
 * recorded. One table of operations feeds two suites, one for refusals and one for replies of the
 * wrong shape. The later tests take up what is particular to single calls: list filters, paging,
 * optional body fields and ids that must not reach the server.
 */
#include "data/datasources/billing/billing_datasource.h"

#include "core/errors/app_exception.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment_plan.h"

#include "../../../core/network/network_fixture.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace billingdatasourcetest {

// The invoice that scripted replies are filled with; tests that get an invoice back know it by its
// id, i1.
const Json kInvoice = Json::parse(R"({"id":"i1","company_id":"c1","invoice_number":"INV-1",
    "issue_date":"2025-03-01","due_date":"2025-03-31","currency":"USD","status":"sent",
    "created_at":"2025-03-01T10:00:00Z","updated_at":"2025-03-01T10:00:00Z"})");
// It has no amount, and the tests below still expect it to be read as a payment.
const Json kPayment = Json::parse(R"({"id":"p1","company_id":"c1","payment_method":"cash",
    "payment_date":"2025-03-01","status":"completed","created_at":"2025-03-01",
    "updated_at":"2025-03-01"})");
const Json kInstallment = Json::parse(R"({"id":"n1","installment_number":1,
    "due_date":"2025-04-01","status":"pending","created_at":"2025-03-01",
    "updated_at":"2025-03-01"})");

// googletest builds the fixture anew for each test, so no request or scripted reply held in it
// carries over to the next one.
class BillingDatasourceTest : public nettest::SharedClientTest {
protected:
    // The base class is constructed before this member, so `client` is ready to be handed in.
    BillingDatasource datasource { client };

    // Adds the /api/v1 prefix, so tests and the operation table name paths without it. Replies to
    // one method and path are used in the order they were scripted, and the last one goes on
    // answering.
    void answer(const QByteArray &method, const QString &path, int status, const Json &body)
    {
        server.script(method, u"/api/v1"_s + path, ScriptedReply::json(status, body));
    }

    // Runs a call that is expected to fail and returns its AppException for checking. An exception
    // of another type is not caught here and fails the test through googletest.
    static AppException failureOf(const std::function<void()> &run)
    {
        try {
            run();
        } catch (const AppException &failure) {
            return failure;
        }
        // FAIL() returns without a value and cannot be used in a function that returns one, so the
        // failure is recorded and a blank exception lets the test run on.
        ADD_FAILURE() << "the call succeeded";
        return AppException(QString());
    }

    // The pairs keep the order they had in the URL, so comparing them checks the order of the
    // parameters too. At least one request must have arrived, since last() needs a list that is
    // not empty.
    [[nodiscard]] QList<std::pair<QString, QString>> lastQuery() const
    {
        return server.requests().last().query.queryItems();
    }
};

// Every operation once: where it goes, and what names it when the reply has the wrong shape.
struct OperationCase {
    const char *name;
    QByteArray method;
    const char *path;
    // Takes the data source as an argument because the table is built before any fixture exists;
    // each test passes in its own.
    testsupport::CaseCall<void(BillingDatasource &)> call;
    const char *prefix; // nullptr: the reply is not read
};

// googletest finds this by argument-dependent lookup and prints the name in its messages; without
// it the parameter would be shown as raw bytes.
void PrintTo(const OperationCase &operation, std::ostream *out)
{
    *out << operation.name;
}

// Method and path must match what the call sends for the ids it is given, because the scripted
// reply is found by them: getInvoice with i1 has to ask for /invoices/i1. Each name becomes part
// of a test's name, so it must be unique and made of letters, digits or underscores.
const OperationCase kOperations[] = {
    { "getInvoices", "GET", "/invoices", [](auto &r) { awaitTask(r.getInvoices()); },
        "Failed to load invoices: " },
    { "getInvoice", "GET", "/invoices/i1", [](auto &r) { awaitTask(r.getInvoice(u"i1"_s)); },
        "Failed to load invoice: " },
    { "createInvoice", "POST", "/invoices",
        [](auto &r) { awaitTask(r.createInvoice(Json::object())); }, "Failed to create invoice: " },
    { "fromOrder", "POST", "/invoices/from-order/o1",
        [](auto &r) { awaitTask(r.createInvoiceFromOrder(u"o1"_s)); },
        "Failed to create invoice from order: " },
    { "updateInvoice", "PUT", "/invoices/i1",
        [](auto &r) { awaitTask(r.updateInvoice(u"i1"_s, Json::object())); },
        "Failed to update invoice: " },
    { "sendInvoice", "POST", "/invoices/i1/send",
        [](auto &r) { awaitTask(r.sendInvoice(u"i1"_s, {}, Json::object())); },
        "Failed to send invoice: " },
    { "resendInvoice", "POST", "/invoices/i1/resend",
        [](auto &r) { awaitTask(r.resendInvoice(u"i1"_s, {}, Json::object())); },
        "Failed to resend invoice: " },
    { "sharePdf", "POST", "/invoices/i1/share-pdf",
        [](auto &r) {
            // The `true` is the replace flag; how the parts of this form are sent is checked in a
            // test of its own below.
            awaitTask(r.shareInvoicePdf(u"i1"_s, { u"a.pdf"_s, {}, "%PDF", true }));
        },
        nullptr },
    { "emailPreview", "POST", "/invoices/i1/email-preview",
        [](auto &r) { awaitTask(r.invoiceEmailPreview(u"i1"_s, {})); },
        "Failed to load email preview: " },
    { "paymentLink", "POST", "/invoices/i1/payment-link",
        [](auto &r) { awaitTask(r.getPaymentLink(u"i1"_s)); },
        "Failed to generate payment link: " },
    { "activate", "POST", "/invoices/i1/activate",
        [](auto &r) { awaitTask(r.activateInvoice(u"i1"_s)); }, "Failed to activate invoice: " },
    { "deleteInvoice", "DELETE", "/invoices/i1",
        [](auto &r) { awaitTask(r.deleteInvoice(u"i1"_s)); }, nullptr },
    { "exportInvoice", "POST", "/invoices/i1/export-quickbooks",
        [](auto &r) { awaitTask(r.exportInvoiceToQuickBooks(u"i1"_s)); },
        "Failed to sync invoice to QuickBooks: " },
    { "pullPayments", "POST", "/invoices/i1/pull-quickbooks-payments",
        [](auto &r) { awaitTask(r.pullInvoiceQuickBooksPayments(u"i1"_s)); },
        "Failed to pull payments from QuickBooks: " },
    { "getPayment", "GET", "/payments/p1", [](auto &r) { awaitTask(r.getPayment(u"p1"_s)); },
        "Failed to load payment: " },
    { "invoicePayments", "GET", "/invoices/i1/payments",
        [](auto &r) { awaitTask(r.getInvoicePayments(u"i1"_s)); },
        "Failed to load invoice payments: " },
    { "createPayment", "POST", "/payments",
        [](auto &r) { awaitTask(r.createPayment(Json::object())); }, "Failed to create payment: " },
    { "updatePayment", "PUT", "/payments/p1",
        [](auto &r) { awaitTask(r.updatePayment(u"p1"_s, Json::object())); },
        "Failed to update payment: " },
    { "deletePayment", "DELETE", "/payments/p1",
        [](auto &r) { awaitTask(r.deletePayment(u"p1"_s)); }, nullptr },
    { "refund", "POST", "/payments/p1/refund",
        [](auto &r) { awaitTask(r.refundPayment(u"p1"_s, 10.5)); }, "Failed to refund payment: " },
    { "exportPayment", "POST", "/payments/p1/export-quickbooks",
        [](auto &r) { awaitTask(r.exportPaymentToQuickBooks(u"p1"_s)); }, nullptr },
    { "syncGateway", "POST", "/payments/p1/sync-gateway-status",
        [](auto &r) { awaitTask(r.syncPaymentGatewayStatus(u"p1"_s)); },
        "Failed to sync payment gateway status: " },
    { "saveInstallments", "PUT", "/payment-plans/pp1/installments",
        [](auto &r) { awaitTask(r.saveInstallments(u"pp1"_s, Json::array())); }, nullptr },
    { "updateInstallment", "PUT", "/installments/n1",
        [](auto &r) { awaitTask(r.updateInstallment(u"n1"_s, 5.0, {})); },
        "Failed to update installment: " },
    { "deleteInstallment", "DELETE", "/installments/n1",
        [](auto &r) { awaitTask(r.deleteInstallment(u"n1"_s)); }, nullptr },
    { "splitInstallment", "POST", "/installments/n1/split",
        [](auto &r) { awaitTask(r.splitInstallment(u"n1"_s, Json::array())); }, nullptr },
    { "linkPayment", "POST", "/installments/n1/link-payment",
        [](auto &r) { awaitTask(r.linkInstallmentPayment(u"n1"_s, u"p1"_s)); },
        "Failed to link installment payment: " },
    { "unlinkPayment", "DELETE", "/installments/n1/link-payment",
        [](auto &r) { awaitTask(r.unlinkInstallmentPayment(u"n1"_s)); },
        "Failed to unlink installment payment: " },
    { "sendInstallment", "POST", "/installments/n1/send",
        [](auto &r) { awaitTask(r.sendInstallmentInvoice(u"n1"_s, {})); },
        "Failed to send installment invoice: " },
    { "invoiceStats", "GET", "/invoices/stats", [](auto &r) { awaitTask(r.getInvoiceStats()); },
        "Failed to load invoice stats: " },
    { "paymentStats", "GET", "/payments/stats", [](auto &r) { awaitTask(r.getPaymentStats()); },
        "Failed to load payment stats: " },
};

// The operations that read their reply.
std::vector<OperationCase> readingOperations()
{
    std::vector<OperationCase> reading;
    for (const OperationCase &operation : kOperations) {
        // Without a prefix the reply is not read, so a reply of the wrong shape would raise no
        // failure to look at.
        if (operation.prefix)
            reading.push_back(operation);
    }
    return reading;
}

// Joins the fixture with a table row, which the test body gets from GetParam().
class BillingOperation : public BillingDatasourceTest,
                         public testing::WithParamInterface<OperationCase> { };

// A type of its own because googletest ties parameters to the fixture: this suite runs on the
// shorter list while BillingOperation runs on the whole table.
class BillingReading : public BillingOperation { };

// For each operation a 403 must come out as an AppException with that status and the server's own
// message, without the operation's prefix.
TEST_P(BillingOperation, ARefusalArrivesAsTheTypedFailureOfItsStatus)
{
    const OperationCase &operation = GetParam();
    // nlohmann reads a braced list as an object when each element is a pair that starts with a
    // string, so this becomes an object with two keys.
    answer(operation.method, QString::fromUtf8(operation.path), 403,
        { { "success", false }, { "message", "Not for you." } });

    const AppException failure = failureOf([&] { operation.call(datasource); });

    EXPECT_EQ(failure.statusCode(), 403);
    EXPECT_EQ(failure.message(), u"Not for you."_s);
    // Exactly one request also means that a refused call is not tried again.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().method, operation.method);
}

// The reply is a success whose `data` is text where the operation expects something else, so the
// failure arises while reading it.
TEST_P(BillingReading, AReplyOfTheWrongShapeNamesTheOperation)
{
    const OperationCase &operation = GetParam();
    answer(operation.method, QString::fromUtf8(operation.path), 200, { { "data", "text" } });

    const AppException failure = failureOf([&] { operation.call(datasource); });

    EXPECT_TRUE(failure.message().startsWith(QString::fromUtf8(operation.prefix)))
        << failure.message().toStdString();
    // The server answered 200, so there is no failing HTTP status to report; an empty status tells
    // a misread reply from a refused request.
    EXPECT_EQ(failure.statusCode(), std::nullopt);
}

// The last argument names each test after its table row, so that a failure shows the operation and
// not just an index.
INSTANTIATE_TEST_SUITE_P(Operations, BillingOperation, testing::ValuesIn(kOperations),
    [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Operations, BillingReading, testing::ValuesIn(readingOperations()),
    [](const auto &info) { return std::string(info.param.name); });

// A filter and the exact query it must become, with the parameters in the order they are sent.
struct ListQueryCase {
    const char *name;
    InvoiceFilter filter;
    QList<std::pair<QString, QString>> query;
};

void PrintTo(const ListQueryCase &value, std::ostream *out)
{
    *out << value.name;
}

class InvoiceListQuery : public BillingDatasourceTest,
                         public testing::WithParamInterface<ListQueryCase> { };

TEST_P(InvoiceListQuery, AsksForTheSetTheFilterNames)
{
    // An empty list ends the listing at page 1, so the last request is also the only one and holds
    // the filter's query.
    answer("GET", u"/invoices"_s, 200, { { "data", Json::array() } });
    awaitTask(datasource.getInvoices(GetParam().filter));
    EXPECT_EQ(lastQuery(), GetParam().query);
}

// The status is translated, not just copied: `outstanding` and `unpaid` both become unpaid=true,
// `overdue` becomes overdue=true, and `paid` goes out as status=paid. The page and its size come
// last in each expected query.
INSTANTIATE_TEST_SUITE_P(Filters, InvoiceListQuery,
    testing::Values(
        ListQueryCase { "none", {}, { { u"page"_s, u"1"_s }, { u"per_page"_s, u"100"_s } } },
        ListQueryCase { "outstanding", { .status = u"outstanding"_s },
            { { u"unpaid"_s, u"true"_s }, { u"page"_s, u"1"_s }, { u"per_page"_s, u"100"_s } } },
        ListQueryCase { "overdue", { .status = u"overdue"_s },
            { { u"overdue"_s, u"true"_s }, { u"page"_s, u"1"_s }, { u"per_page"_s, u"100"_s } } },
        ListQueryCase { "paidIsAStatus", { .status = u"paid"_s },
            { { u"status"_s, u"paid"_s }, { u"page"_s, u"1"_s }, { u"per_page"_s, u"100"_s } } },
        ListQueryCase { "allInOrderEmptySearchLeftOut",
            { .projectId = u"pr1"_s, .clientId = u"cl1"_s, .search = u""_s, .status = u"unpaid"_s },
            { { u"unpaid"_s, u"true"_s }, { u"client_id"_s, u"cl1"_s },
                { u"project_id"_s, u"pr1"_s }, { u"page"_s, u"1"_s },
                { u"per_page"_s, u"100"_s } } }),
    [](const auto &info) { return std::string(info.param.name); });

// Describes a server's paging and how many requests the listing should then make.
struct PagingCase {
    const char *name;
    Json meta; // null: no meta
    // How many invoices each filled page holds. With 2 the page is far from full, so a short page
    // must not be taken for the last one.
    int pageSize;
    int emptyFromPage; // 0: never empty
    // Pages are asked for from 1 upward, so this is also the number of the last page requested.
    qsizetype requests;
};

void PrintTo(const PagingCase &value, std::ostream *out)
{
    *out << value.name;
}

class InvoicePaging : public BillingDatasourceTest,
                      public testing::WithParamInterface<PagingCase> { };

TEST_P(InvoicePaging, ReadsEveryPageUpToTheLastOrAnEmptyOne)
{
    const PagingCase &paging = GetParam();
    // Scripts more pages than the largest case needs, 120, so that a listing that runs on too far
    // still finds replies and shows up in the count.
    for (int page = 1; page <= 130; ++page) {
        Json invoices = Json::array();
        // With emptyFromPage 4, pages 1 to 3 hold invoices and page 4 is the first empty one,
        // which makes four requests.
        if (paging.emptyFromPage == 0 || page < paging.emptyFromPage) {
            for (int i = 0; i < paging.pageSize; ++i)
                invoices.push_back(kInvoice);
        }
        Json body { { "data", invoices } };
        // A null here leaves the key out of the reply altogether.
        if (!paging.meta.is_null())
            body["meta"] = paging.meta;
        answer("GET", u"/invoices"_s, 200, body);
    }
    // The scripted replies repeat the last one: every page answers the same.
    const QList<Invoice> invoices = awaitTask(datasource.getInvoices());

    // The count alone would miss a page asked for twice in place of the next one; the page number
    // of the last request rules that out.
    EXPECT_EQ(server.requests().size(), paging.requests);
    EXPECT_EQ(
        server.requests().last().query.queryItemValue(u"page"_s), QString::number(paging.requests));
}

// last_page is read leniently: 2.9 is cut to 2 and the text "3" counts as 3, while "many" falls
// back to one page. -3e9 lies below the range of a 32-bit int and must also end as one page
// instead of wrapping round to some other number.
INSTANTIATE_TEST_SUITE_P(Replies, InvoicePaging,
    testing::Values(PagingCase { "noMetaIsOnePage", nullptr, 100, 0, 1 },
        PagingCase { "lastPageThree", { { "last_page", 3 } }, 2, 0, 3 },
        PagingCase { "lastPageAsReal", { { "last_page", 2.9 } }, 2, 0, 2 },
        PagingCase { "beyondFiftyReadsThemAll", { { "last_page", 120 } }, 1, 0, 120 },
        PagingCase { "anEmptyPageEndsEarly", { { "last_page", 120 } }, 1, 4, 4 },
        PagingCase { "belowAnIntIsOnePage", { { "last_page", -3e9 } }, 1, 0, 1 },
        PagingCase { "lastPageAsText", { { "last_page", "3" } }, 1, 0, 3 },
        PagingCase { "textThatIsNoNumberIsOnePage", { { "last_page", "many" } }, 1, 0, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

// A list too long to read whole is refused at its first page, never handed over cut short.
TEST_F(BillingDatasourceTest, AListOfTooManyPagesIsRefusedWhole)
{
    // 1001 is just over the limit, 3e9 is too large for a 32-bit int and 1e300 for any built-in
    // integer. All three must be refused, so the limit has to hold before the number is narrowed.
    for (const Json &lastPage : { Json(1001), Json(3e9), Json(1e300) }) {
        answer("GET", u"/invoices"_s, 200,
            Json { { "data", { kInvoice } }, { "meta", { { "last_page", lastPage } } } });
        EXPECT_TRUE(failureOf([&] { awaitTask(datasource.getInvoices()); })
                        .message()
                        .contains(u"more than 1000 pages"_s))
            << lastPage.dump();
    }
    // Three values and three requests: each listing stopped after the page that announced its
    // length.
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(BillingDatasourceTest, AnEmptyPageEndsTheListing)
{
    // Both replies are for the same path, so the first request gets the page with an invoice and
    // the second the empty one.
    server.script("GET", u"/api/v1/invoices"_s,
        ScriptedReply::json(200, { { "data", { kInvoice } }, { "meta", { { "last_page", 3 } } } }));
    server.script("GET", u"/api/v1/invoices"_s,
        ScriptedReply::json(
            200, { { "data", Json::array() }, { "meta", { { "last_page", 3 } } } }));

    // The reply promises three pages, but the empty second page ends the listing: one invoice, two
    // requests and no failure.
    EXPECT_EQ(awaitTask(datasource.getInvoices()).size(), 1);
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(BillingDatasourceTest, AFailingPageFailsTheWholeListing)
{
    server.script("GET", u"/api/v1/invoices"_s,
        ScriptedReply::json(200, { { "data", { kInvoice } }, { "meta", { { "last_page", 3 } } } }));
    server.script("GET", u"/api/v1/invoices"_s, ScriptedReply::json(500, Json::object()));

    // The invoice from page 1 is not handed over as a partial list; the caller gets the status of
    // the page that failed.
    EXPECT_EQ(failureOf([&] { awaitTask(datasource.getInvoices()); }).statusCode(), 500);
}

TEST_F(BillingDatasourceTest, AnOrderWithAnInvoiceHandsThatInvoiceOver)
{
    // What sets this 422 apart is the `invoice` beside the message: the data source turns it into
    // an exception that carries the invoice.
    answer("POST", u"/invoices/from-order/o1"_s, 422,
        { { "message", "exists" }, { "invoice", kInvoice } });
    // failureOf returns a plain AppException, which would not give access to the invoice, so the
    // specific type is caught here.
    try {
        awaitTask(datasource.createInvoiceFromOrder(u"o1"_s, true));
        FAIL() << "no failure";
    } catch (const InvoiceAlreadyExistsException &existing) {
        EXPECT_EQ(existing.invoice().id, u"i1"_s);
        // The text comes from the `error` key and not from `message`: this reply has only "exists"
        // as its message, so the fixed sentence stands in. The second reply below has an `error`,
        // which is used as it is.
        EXPECT_EQ(existing.error(), u"Invoice already exists for this order"_s);
    }
    // The second argument picks the mode: true sends deposit_first, and leaving it out sends full.
    EXPECT_EQ(server.requests().first().json(), (Json { { "mode", "deposit_first" } }));

    answer("POST", u"/invoices/from-order/o1"_s, 422,
        { { "error", "Already invoiced." }, { "invoice", kInvoice } });
    try {
        awaitTask(datasource.createInvoiceFromOrder(u"o1"_s));
    } catch (const InvoiceAlreadyExistsException &existing) {
        EXPECT_EQ(existing.error(), u"Already invoiced."_s);
    }
    EXPECT_EQ(server.requests().last().json(), (Json { { "mode", "full" } }));

    // The same status without an invoice stays an ordinary failure with the server's message.
    answer("POST", u"/invoices/from-order/o1"_s, 422, { { "message", "Order not accepted." } });
    const AppException failure
        = failureOf([&] { awaitTask(datasource.createInvoiceFromOrder(u"o1"_s)); });
    EXPECT_EQ(failure.statusCode(), 422);
    EXPECT_EQ(failure.message(), u"Order not accepted."_s);
}

TEST_F(BillingDatasourceTest, SendingBodiesHoldWhatIsGivenAndTheExtrasWin)
{
    // Scripted once though two sends follow, since the last reply goes on answering.
    answer("POST", u"/invoices/i1/send"_s, 200, { { "data", kInvoice } });
    answer("POST", u"/invoices/i1/email-preview"_s, 200, { { "subject", "Invoice" } });

    awaitTask(datasource.sendInvoice(u"i1"_s, {}, Json::object()));
    awaitTask(datasource.sendInvoice(u"i1"_s, { { u"a@b.test"_s }, u"Thanks"_s, u"c@d.test"_s },
        { { "use_shared_pdfs", true }, { "email", "e@f.test" } }));
    // A note of nothing but spaces counts as none and leaves the body empty, and the next call's "
    // Hi " is sent trimmed, as "Hi".
    const Json preview = awaitTask(datasource.invoiceEmailPreview(u"i1"_s, u"   "_s));
    awaitTask(datasource.invoiceEmailPreview(u"i1"_s, u"  Hi "_s));

    const auto &requests = server.requests();
    EXPECT_EQ(requests[0].json(), Json::object());
    // Objects of ordered_json compare with their keys in order, so the expected body lists them as
    // they are sent: `email` keeps its place at the front although the extras changed its value.
    EXPECT_EQ(requests[1].json(),
        (Json { { "email", "e@f.test" }, { "cc", { "a@b.test" } }, { "custom_message", "Thanks" },
            { "use_shared_pdfs", true } }));
    EXPECT_EQ(requests[2].json(), Json::object());
    EXPECT_EQ(preview, (Json { { "subject", "Invoice" } }));
    EXPECT_EQ(requests[3].json(), (Json { { "custom_message", "Hi" } }));
}

TEST_F(BillingDatasourceTest, APdfIsSharedAsAFormWithTheReplaceFlag)
{
    answer("POST", u"/invoices/i1/share-pdf"_s, 200, Json::object());
    awaitTask(datasource.shareInvoicePdf(u"i1"_s, { u"a.pdf"_s, u""_s, "%PDF-1.7", false }));

    const auto &request = server.requests().first();
    // The pointer is followed on the next lines, so a missing part has to end the test here.
    ASSERT_NE(request.part(u"pdf"_s), nullptr);
    EXPECT_EQ(request.part(u"pdf"_s)->fileName, u"a.pdf"_s);
    EXPECT_EQ(request.part(u"pdf"_s)->data, "%PDF-1.7");
    EXPECT_EQ(request.part(u"label"_s), nullptr);
    // Form parts carry text, so the flag travels as a digit, and false is sent as "0" and not left
    // out.
    EXPECT_EQ(request.part(u"replace"_s)->data, "0");
}

TEST_F(BillingDatasourceTest, InvoiceDefaultsNeverFail)
{
    // Even a 500 gives the caller an empty object and no exception, so a form can go on without
    // defaults.
    answer("GET", u"/invoices/defaults"_s, 500, Json::object());
    EXPECT_EQ(awaitTask(datasource.getInvoiceDefaults(u"pr1"_s)), Json::object());
    EXPECT_EQ(lastQuery(), (QList<std::pair<QString, QString>> { { u"project_id"_s, u"pr1"_s } }));

    // On success the caller gets the content of `data`, without the wrapper around it.
    answer("GET", u"/invoices/defaults"_s, 200, { { "data", { { "due_days", 15 } } } });
    EXPECT_EQ(awaitTask(datasource.getInvoiceDefaults()), (Json { { "due_days", 15 } }));
    EXPECT_TRUE(lastQuery().isEmpty());
}

TEST_F(BillingDatasourceTest, PaymentListsReadTheShapesTheBackendSends)
{
    // Here the list sits one level deeper, under a second `data` inside the first.
    answer("GET", u"/payments"_s, 200, { { "data", { { "data", Json::array() } } } });
    EXPECT_TRUE(awaitTask(datasource.getPayments(50, { .status = u"completed"_s })).isEmpty());
    EXPECT_EQ(lastQuery(),
        (QList<std::pair<QString, QString>> {
            { u"status"_s, u"completed"_s }, { u"page"_s, u"1"_s }, { u"per_page"_s, u"50"_s } }));

    // Text in place of the list reads as no payments, not as a failure.
    answer("GET", u"/payments"_s, 200, { { "data", "nothing" } });
    EXPECT_TRUE(awaitTask(datasource.getPayments(100)).isEmpty());

    answer("GET", u"/payments"_s, 200, { { "data", { kPayment, kPayment } } });
    EXPECT_EQ(awaitTask(datasource.getPayments(100)).size(), 2);

    // An invoice's payments may come as an object: without a `payments` key the list is empty, and
    // with one, as in the next reply, it is read from there.
    answer("GET", u"/invoices/i1/payments"_s, 200, { { "data", Json::object() } });
    EXPECT_TRUE(awaitTask(datasource.getInvoicePayments(u"i1"_s)).isEmpty());
    answer(
        "GET", u"/invoices/i1/payments"_s, 200, { { "data", { { "payments", { kPayment } } } } });
    EXPECT_EQ(awaitTask(datasource.getInvoicePayments(u"i1"_s)).size(), 1);
}

TEST_F(BillingDatasourceTest, DeletingInQuickBooksIsTheOnlyQuery)
{
    answer("DELETE", u"/payments/p1"_s, 200, Json::object());
    awaitTask(datasource.deletePayment(u"p1"_s));
    EXPECT_TRUE(lastQuery().isEmpty());
    // The flag is put in the query only when it is true; the call above, without it, sends no
    // query at all.
    awaitTask(datasource.deletePayment(u"p1"_s, true));
    EXPECT_EQ(lastQuery(),
        (QList<std::pair<QString, QString>> { { u"delete_in_quickbooks"_s, u"1"_s } }));
}

TEST_F(BillingDatasourceTest, OnlyATrueRefundFlagDetectsARefund)
{
    // Only the JSON boolean true counts: the text "true" and the number 1 both read as no refund,
    // and so does a missing flag.
    for (const auto &[flag, detected] : std::initializer_list<std::pair<Json, bool>> {
             { true, true }, { "true", false }, { nullptr, false }, { 1, false } }) {
        Json data { { "payment", kPayment } };
        // A null in the table means that the key is left out of the reply.
        if (!flag.is_null())
            data["refund_detected"] = flag;
        answer("POST", u"/payments/p1/sync-gateway-status"_s, 200, { { "data", data } });
        const auto sync = awaitTask(datasource.syncPaymentGatewayStatus(u"p1"_s));
        EXPECT_EQ(sync.refundDetected, detected) << flag.dump();
        EXPECT_EQ(sync.payment.id, u"p1"_s);
    }
}

TEST_F(BillingDatasourceTest, InstalmentBodiesHoldWhatIsGiven)
{
    answer("PUT", u"/installments/n1"_s, 200, { { "data", kInstallment } });
    answer("POST", u"/installments/n1/send"_s, 200, Json::object());
    answer("POST", u"/payments/p1/refund"_s, 200, { { "data", { { "payment", kPayment } } } });

    // With neither an amount nor a date the request still has a body, an empty object.
    awaitTask(datasource.updateInstallment(u"n1"_s, {}, {}));
    awaitTask(datasource.updateInstallment(u"n1"_s, 12.5, u"2025-05-01"_s));
    const Json sent = awaitTask(datasource.sendInstallmentInvoice(u"n1"_s, {}));
    awaitTask(
        datasource.sendInstallmentInvoice(u"n1"_s, { .customMessage = u""_s, .email = u""_s }));
    awaitTask(datasource.sendInstallmentInvoice(
        u"n1"_s, { .email = u"a@b.test"_s, .sendSms = true, .smsMessage = u"Due"_s }));
    awaitTask(datasource.refundPayment(u"p1"_s, 25.75));

    const auto &requests = server.requests();
    EXPECT_EQ(requests[0].json(), Json::object());
    EXPECT_EQ(requests[1].json(), (Json { { "amount", 12.5 }, { "due_date", "2025-05-01" } }));
    // With no option set, sendInstallmentInvoice sends no body at all, unlike updateInstallment
    // above, which sends an empty object.
    EXPECT_TRUE(requests[2].body.isEmpty());
    EXPECT_EQ(sent, Json::object());
    EXPECT_EQ(requests[3].json(), (Json { { "custom_message", "" } }));
    // Only the options that were set appear, and sendSms and smsMessage go out under their
    // snake_case names.
    EXPECT_EQ(requests[4].json(),
        (Json { { "email", "a@b.test" }, { "send_sms", true }, { "sms_message", "Due" } }));
    EXPECT_EQ(requests[5].json(), (Json { { "amount", 25.75 } }));
}

TEST_F(BillingDatasourceTest, StatisticsDatesAreCalendarDays)
{
    answer("GET", u"/invoices/stats"_s, 200, { { "data", Json::object() } });
    awaitTask(datasource.getInvoiceStats());
    EXPECT_TRUE(lastQuery().isEmpty());

    // The year 25 must come out padded to four digits, as 0025-03-01; it is neither shortened nor
    // taken for 2025.
    awaitTask(datasource.getInvoiceStats(QDate(25, 3, 1), QDate(2025, 12, 31), u"s1"_s));
    EXPECT_EQ(lastQuery(),
        (QList<std::pair<QString, QString>> { { u"date_from"_s, u"0025-03-01"_s },
            { u"date_to"_s, u"2025-12-31"_s }, { u"salesperson"_s, u"s1"_s } }));
}

TEST_F(BillingDatasourceTest, IdsThatCannotNameARecordSendNothing)
{
    // Ids such as `..` or `null` would change the path or name no record, so the call has to throw
    // before anything is sent; the empty request list below confirms it.
    for (const QString &id : { u""_s, u".."_s, u"null"_s }) {
        EXPECT_THROW(awaitTask(datasource.getInvoice(id)), AppException);
        EXPECT_THROW(awaitTask(datasource.deletePayment(id)), AppException);
        EXPECT_THROW(awaitTask(datasource.createInvoiceFromOrder(id)), AppException);
    }
    EXPECT_TRUE(server.requests().isEmpty());

    // The wildcard takes whatever follows /invoices/, as the id in this call has a slash of its
    // own.
    answer("GET", u"/invoices/*"_s, 200, { { "data", kInvoice } });
    awaitTask(datasource.getInvoice(u"../payments?x#y"_s));
    // Put into the URL unescaped, `?x` would begin a query and `#y` a fragment. Finding the whole
    // id in the path shows that it was escaped and arrived as one piece under /invoices/.
    EXPECT_EQ(server.requests().first().path, u"/api/v1/invoices/../payments?x#y"_s);
}

} // namespace billingdatasourcetest
