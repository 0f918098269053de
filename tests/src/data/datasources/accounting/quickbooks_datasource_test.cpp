/*
 * Drives the QuickBooks datasource against a scripted HTTP server and checks both directions: the
 * request it sends and what it makes of the reply. A test first queues replies through answer() or
 * server.script(), then runs a datasource coroutine to its end with awaitTask, and only then looks
 * at the result, the recorded requests or the captured log. The bulk of the checks are tables of
 * cases fed to parameterised tests, so a new endpoint or reply shape usually means a new row, not
 * a new test. Two failure types matter throughout: http::Failure for an error status and
 * JsonReadError for a 200 reply that cannot be read. Log checks split on NDEBUG, because the
 * diagnostic lines appear only in debug builds.
 */
#include "data/datasources/accounting/quickbooks_datasource.h"

#include "core/utils/json/json_failures.h"
#include "data/models/accounting/qb_reconciliation.h"
#include "data/models/accounting/quickbooks_connection.h"
#include "data/models/accounting/quickbooks_document_mappings.h"
#include "data/models/accounting/quickbooks_pending_change.h"
#include "data/models/accounting/quickbooks_sync_log.h"
#include "data/models/accounting/quickbooks_tax_mappings.h"

#include "../../../core/network/network_fixture.h"
#include "../../datasources/datasource_probe.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace quickbooksdatasourcetest {

// A connection the reader accepts as it stands. The bad cases are made from it by changing one or
// two keys, so a failure can be put down to that change alone. Its keys are camelCase, unlike the
// snake_case rows further down, and have to stay so to match what the connection reader looks up.
const Json kConnection { { "id", "qb1" }, { "companyId", "c1" }, { "realmId", "r1" },
    { "isActive", true }, { "tokenExpiresAt", "2030-01-01T00:00:00Z" },
    { "refreshTokenExpiresAt", "2030-06-01T00:00:00Z" }, { "createdAt", "2024-01-01T00:00:00Z" },
    { "updatedAt", "2024-01-02T00:00:00Z" } };

// Copies kConnection and lays the changes over it. A null value is a deletion mark, not data: {
// "id", null } removes id altogether, so a connection holding an explicit null cannot be built
// with this helper. Other values replace an existing key or are added at the end, for example
// connected, which the base object does not have.
Json connectionWith(Json changes)
{
    // Taken as a copy because kConnection is shared by many cases and must not change between
    // them.
    Json connection = kConnection;
    for (auto &[key, value] : changes.items()) {
        if (value.is_null())
            connection.erase(key);
        else
            connection[key] = value;
    }
    return connection;
}

// One acceptable tax code row. The cases put it in lists once or twice and check only how many
// rows come back, so reusing the same id does no harm as long as the reader does not merge
// duplicates, which the two-row cases confirm.
const Json kTaxCode { { "id", "t1" }, { "company_id", "c1" }, { "quickbooks_id", "q1" },
    { "name", "State" } };
// One acceptable history row. Type, direction and status are wire texts that the reader has to
// recognise; the history cases depend on this row being readable, since they count rows.
const Json kSyncLog { { "id", "l1" }, { "company_id", "c1" }, { "sync_type", "invoice" },
    { "direction", "export" }, { "status", "success" }, { "created_at", "2024-01-01T00:00:00Z" } };

// Builds one category row in the form the replies use. Replies name the code
// quickbooks_tax_code_id, while the request that replaces the mappings sends it as tax_code_id, so
// this row cannot serve as an expected request body.
Json categoryRow(const char *category)
{
    return { { "category", category }, { "quickbooks_tax_code_id", "q1" } };
}

using QueryItems = QList<std::pair<QString, QString>>;

// Common base for the plain tests and for the parameterised fixtures below. The parameterised ones
// need classes of their own, because GetParam() has a different type in each and GoogleTest does
// not let TEST_F and TEST_P share one suite name.
class QuickBooksDatasourceTest : public nettest::SharedClientTest {
protected:
    // Built from the client inherited from the base class, which the language constructs before
    // this member. GoogleTest makes a new fixture object for each test, so no datasource state
    // carries over from one case to the next.
    QuickBooksDatasource datasource { client };

    // Queues one JSON reply for a method and path. The version prefix is added here, so callers
    // pass the path as the datasource knows it: "/quickbooks/status" is scripted as
    // "/api/v1/quickbooks/status". Tests that call server.script() directly have to write the
    // prefix themselves.
    void answer(const QByteArray &method, const QString &path, int status, const Json &body)
    {
        server.script(method, u"/api/v1"_s + path, ScriptedReply::json(status, body));
    }
};

// --- The connection ----------------------------------------------------------------------

struct ConnectionCase {
    const char *name;
    Json body;
    std::optional<QString> id; // none: not connected
    // When true, a JsonReadError is expected and id is not looked at. An empty id with fails left
    // false means the opposite: the reply was understood and says there is no connection.
    bool fails = false;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the case type. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const ConnectionCase &value, std::ostream *out)
{
    *out << value.name;
}

class ConnectionReading : public QuickBooksDatasourceTest,
                          public testing::WithParamInterface<ConnectionCase> { };

// Separates three outcomes of the status call: a connection, a readable "not connected", and an
// unreadable reply. The last two must not be mixed up, since a caller would otherwise take a
// broken reply for a disconnected account.
TEST_P(ConnectionReading, TellsAConnectionFromNone)
{
    answer("GET", u"/quickbooks/status"_s, 200, GetParam().body);
    // Handled first and left with a return, because the call below would throw for these cases and
    // end the test with an unexpected exception.
    if (GetParam().fails) {
        EXPECT_THROW(awaitTask(datasource.getConnection()), JsonReadError);
        return;
    }
    const std::optional<QuickBooksConnection> connection = awaitTask(datasource.getConnection());
    // ASSERT rather than EXPECT: it leaves the test when the two sides disagree, so that the
    // dereference of the expected id further down only happens when that id exists.
    ASSERT_EQ(connection.has_value(), GetParam().id.has_value());
    if (connection) {
        EXPECT_EQ(connection->id, *GetParam().id);
    }
}

// An id outweighs the flag: connected false with id "qb1" still gives a connection, while
// connected false without an id gives none. With neither flag nor id the object still counts as
// connected and its id reads as the text "null". A flag of 0 is not accepted as false and fails. A
// list holding one element is unwrapped and judged like the object itself, and an empty list means
// no connection. The names become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Replies, ConnectionReading,
    testing::Values(ConnectionCase { "object", { { "data", kConnection } }, u"qb1"_s },
        ConnectionCase { "nullData", { { "data", nullptr } }, std::nullopt },
        ConnectionCase { "noData", Json::object(), std::nullopt },
        ConnectionCase { "notConnectedWithoutId",
            { { "data", { { "connected", false }, { "realmId", "r1" } } } }, std::nullopt },
        ConnectionCase { "notConnectedButWithId",
            { { "data", connectionWith({ { "connected", false } }) } }, u"qb1"_s },
        ConnectionCase { "noConnectedFlagNoId",
            { { "data", connectionWith({ { "id", nullptr } }) } }, u"null"_s },
        ConnectionCase { "connectedNotABoolean",
            { { "data", connectionWith({ { "connected", 0 }, { "id", nullptr } }) } }, std::nullopt,
            true },
        ConnectionCase { "listOfOne", { { "data", Json::array({ kConnection }) } }, u"qb1"_s },
        ConnectionCase { "listOfOneNotConnected",
            { { "data", Json::array({ { { "connected", false } } }) } }, std::nullopt },
        // A reply of another shape says nothing of the connection: it is unreadable, never
        // "not connected".
        ConnectionCase { "listOfTwo", { { "data", Json::array({ kConnection, kConnection }) } },
            std::nullopt, true },
        ConnectionCase {
            "listOfOneText", { { "data", Json::array({ "qb1" }) } }, std::nullopt, true },
        ConnectionCase { "emptyList", { { "data", Json::array() } }, std::nullopt },
        ConnectionCase { "text", { { "data", "connected" } }, std::nullopt, true },
        ConnectionCase { "rejectedByTheReader",
            { { "data", connectionWith({ { "tokenExpiresAt", nullptr } }) } }, std::nullopt, true },
        ConnectionCase { "bodyNotAnObject", Json::array({ kConnection }), std::nullopt, true }),
    [](const auto &info) { return std::string(info.param.name); });

// Puts two tokens into an otherwise good reply and checks that neither reaches the log. Both
// values contain the marker SECRET, so one search covers them both.
TEST_F(QuickBooksDatasourceTest, ConnectionDumpsLeaveNoSecretBehind)
{
    answer("GET", u"/quickbooks/status"_s, 200,
        { { "data",
            connectionWith(
                { { "access_token", "at-SECRET-1" }, { "refresh_token", "rt-SECRET-2" } }) } });
    // Has to exist before the call, since the line under test is written while the reply is being
    // read.
    dstest::CapturedMessages log;
    awaitTask(datasource.getConnection());
    // The dump is a debug build's line; a release build writes none.
#ifndef NDEBUG
    EXPECT_TRUE(log.all().contains(u"QuickBooks getConnection raw response: "_s));
#else
    EXPECT_FALSE(log.all().contains(u"raw response"_s));
#endif
    // Checked in both build kinds. In a debug build the earlier check for the raw response line
    // gives this one its weight: something was logged, so the marker is absent because of
    // redaction and not because the log is empty.
    EXPECT_FALSE(log.all().contains(u"SECRET"_s)) << log.all().toStdString();
}

// --- Lenient counts ----------------------------------------------------------------------

struct CountCase {
    const char *name;
    // What goes under "data" in the reply. A discarded value stands for leaving the key out, which
    // differs from null, where the key is present with nothing in it.
    Json data;
    qint64 applied;
    qint64 failed;
};

void PrintTo(const CountCase &value, std::ostream *out)
{
    *out << value.name;
}

class ApprovalCounts : public QuickBooksDatasourceTest,
                       public testing::WithParamInterface<CountCase> { };

// The approval call must give numbers whatever the server puts in the two counts; no case here
// expects an exception. A count that cannot be read becomes 0 and leaves the other count alone.
TEST_P(ApprovalCounts, ReadWhateverFormTheyComeIn)
{
    Json body = Json::object();
    // The key is added only for real values. A discarded value is no JSON and would not serialise
    // to a readable body, so it can only act as a marker here.
    if (!GetParam().data.is_discarded())
        body["data"] = GetParam().data;
    answer("POST", u"/quickbooks/pending-changes/approve-all"_s, 200, body);

    const PendingChangesApproval approval = awaitTask(datasource.approveAllPendingChanges());

    EXPECT_EQ(approval.applied, GetParam().applied);
    EXPECT_EQ(approval.failed, GetParam().failed);
}

// Numbers are cut towards zero: 1.9 gives 1 and -2.9 gives -2, not -3. Text may have blanks around
// it, a sign and a hexadecimal prefix, so " 12 " gives 12, "+5" gives 5 and "-0x2" gives -2. Text
// is not cut the way numbers are: "1.5" gives 0, not 1. True, null, an array, empty text and
// letters all give 0, as does a count that is absent, such as failed in negativeFraction.
INSTANTIATE_TEST_SUITE_P(Counts, ApprovalCounts,
    testing::Values(CountCase { "numbers", { { "applied", 4 }, { "failed", 0 } }, 4, 0 },
        CountCase { "textAndFraction", { { "applied", "3" }, { "failed", 1.9 } }, 3, 1 },
        CountCase { "negativeFraction", { { "applied", -2.9 } }, -2, 0 },
        CountCase { "noData", Json(Json::value_t::discarded), 0, 0 },
        CountCase { "nullData", nullptr, 0, 0 },
        CountCase { "blanksAround", { { "applied", " 12 " }, { "failed", "+5" } }, 12, 5 },
        CountCase { "hexadecimal", { { "applied", "0x10" }, { "failed", "-0x2" } }, 16, -2 },
        CountCase { "letters", { { "applied", "many" }, { "failed", "" } }, 0, 0 },
        CountCase { "textFraction", { { "applied", "1.5" }, { "failed", true } }, 0, 0 },
        CountCase { "nullCounts", { { "applied", nullptr }, { "failed", Json::array() } }, 0, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

// --- Request shapes ----------------------------------------------------------------------

struct ShapeCase {
    const char *name;
    // Runs one datasource method to its end, with the arguments baked in. It returns nothing,
    // because the request cases judge what was sent and not what came back.
    testsupport::CaseCall<void(QuickBooksDatasource &)> call;
    QByteArray method;
    // Without the "/api/v1" prefix, which the test adds before comparing.
    QString path;
    // Compared as a list, so the order of the parameters counts as well as their names and values.
    // An empty list demands that the request has no query at all.
    QueryItems query;
    Json body; // discarded: no body at all
};

void PrintTo(const ShapeCase &value, std::ostream *out)
{
    *out << value.name;
}

// Marks requests that must go out with zero bytes of body. It is not the same as Json::object(),
// which demands that an empty object is sent, as syncSettingsEmpty and its PUT do.
const Json kNoBody(Json::value_t::discarded);

// Waits for the task and swallows a standard exception. The request test answers with an empty
// object, which several readers reject: the sync summary, for one, needs "data" and throws a
// JsonReadError without it. The request has gone out by then, so the case can still be judged.
// Tests about replies must not use this helper, as it would hide the very failure they look for.
template <typename T> void ignoreOutcome(QCoro::Task<T> task)
{
    try {
        awaitTask(std::move(task));
    } catch (const std::exception &) {
        // Only the request matters here.
    }
}

class RequestShape : public QuickBooksDatasourceTest,
                     public testing::WithParamInterface<ShapeCase> { };

// One body of checks for the three tables below, Hub, Mappings and Reports. A method passes when
// it sends exactly one request and the method, path, query and body of that request match the row.
TEST_P(RequestShape, SendsMethodPathQueryAndBody)
{
    // Scripts a catch-all path for the four methods, not just the expected one. A datasource
    // method that uses the wrong verb or path then still gets an answer, and the comparisons below
    // show what it sent instead.
    for (const QByteArray method : { "GET", "POST", "PUT", "DELETE" })
        server.script(method, u"/*"_s, ScriptedReply::json(200, Json::object()));

    GetParam().call(datasource);

    // Exactly one: a second request, such as a repeat or a follow-up read, fails the case. It is
    // an ASSERT because first() on an empty list is not allowed.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, GetParam().method);
    EXPECT_EQ(request.path, u"/api/v1"_s + GetParam().path);
    // Decoded fully before comparing, so the tables can hold plain text such as "Ann & co" instead
    // of its percent-encoded form.
    EXPECT_EQ(request.query.queryItems(QUrl::FullyDecoded), GetParam().query);
    // The bodiless case wants nothing on the wire, so even "{}" or "null" would fail. It returns
    // here because there is no JSON left to parse or compare.
    if (GetParam().body.is_discarded()) {
        EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
        return;
    }
    EXPECT_EQ(request.json(), GetParam().body);
    // Compares the top-level keys as a sequence, so their order is part of the check. In the
    // settings case auto_sync_interval has to come before auto_export_invoices, which is neither
    // the order of the input nor alphabetical. The rows can state such an order because Json is
    // the ordered variant and keeps keys as written.
    std::vector<std::string> keys;
    for (const auto &[key, value] : GetParam().body.items())
        keys.push_back(key);
    EXPECT_EQ(dstest::bodyKeys(request), keys);
}

// Connection, sync, pending change and history calls. Two look alike but differ: syncCustomer is a
// PUT below /quickbooks/customers, while syncClient is a POST below /clients, here with the same
// id. The auth address is requested with platform=web although the caller passes nothing, and an
// unfiltered history still asks for page 1 with 20 rows per page.
INSTANTIATE_TEST_SUITE_P(Hub, RequestShape,
    testing::Values(ShapeCase { "authUrl", [](auto &r) { ignoreOutcome(r.getAuthUrl()); }, "GET",
                        u"/quickbooks/auth-url"_s, { { u"platform"_s, u"web"_s } }, kNoBody },
        ShapeCase { "disconnect", [](auto &r) { ignoreOutcome(r.disconnect()); }, "POST",
            u"/quickbooks/disconnect"_s, {}, kNoBody },
        ShapeCase { "syncAll", [](auto &r) { ignoreOutcome(r.syncAll()); }, "POST",
            u"/quickbooks/sync-all"_s, {}, kNoBody },
        ShapeCase { "syncExecuteWithOrders",
            [](auto &r) {
                // The order ids are passed as a named QStringList, and since the list is not
                // empty, order_ids appears in the body next to operations.
                ignoreOutcome(r.syncExecute({ u"export_orders"_s }, QStringList { u"o1"_s }));
            },
            "POST", u"/quickbooks/sync-execute"_s, {},
            Json { { "operations", { "export_orders" } }, { "order_ids", { "o1" } } } },
        ShapeCase { "syncExecuteEmptyOrders",
            [](auto &r) {
                // An empty list of orders leaves order_ids out of the body altogether; it is not
                // sent as an empty array.
                ignoreOutcome(r.syncExecute({ u"import_customers"_s }, QStringList {}));
            },
            "POST", u"/quickbooks/sync-execute"_s, {},
            Json { { "operations", { "import_customers" } } } },
        ShapeCase { "syncSettingsRenamedAndFiltered",
            [](auto &r) {
                // Covers four rules at once. The key auto_export_orders is sent as
                // auto_export_invoices and auto_sync_interval_minutes as auto_sync_interval; the
                // key "unknown" is dropped; the false and the null are kept, so neither is taken
                // for "not set". The values pass through unchanged: 30 stays 30.
                ignoreOutcome(
                    r.updateSyncSettings({ { "auto_export_orders", false }, { "unknown", 1 },
                        { "auto_sync_interval_minutes", 30 }, { "max_retry_attempts", nullptr } }));
            },
            "PUT", u"/quickbooks/settings"_s, {},
            Json { { "auto_sync_interval", 30 }, { "auto_export_invoices", false },
                { "max_retry_attempts", nullptr } } },
        ShapeCase { "syncSettingsEmpty",
            [](auto &r) { ignoreOutcome(r.updateSyncSettings(Json::object())); }, "PUT",
            u"/quickbooks/settings"_s, {}, Json::object() },
        ShapeCase { "syncCustomer", [](auto &r) { ignoreOutcome(r.syncCustomer(u"cl1"_s)); }, "PUT",
            u"/quickbooks/customers/cl1/sync"_s, {}, kNoBody },
        ShapeCase { "syncClient", [](auto &r) { ignoreOutcome(r.syncClient(u"cl1"_s)); }, "POST",
            u"/clients/cl1/quickbooks/sync"_s, {}, kNoBody },
        ShapeCase { "syncProjectSection",
            [](auto &r) { ignoreOutcome(r.syncProjectSection(u"p1"_s, u"invoices"_s)); }, "POST",
            u"/projects/p1/quickbooks/sync"_s, {}, Json { { "entity", "invoices" } } },
        ShapeCase { "status", [](auto &r) { ignoreOutcome(r.getConnection()); }, "GET",
            u"/quickbooks/status"_s, {}, kNoBody },
        ShapeCase { "syncSummary", [](auto &r) { ignoreOutcome(r.getSyncSummary()); }, "GET",
            u"/quickbooks/sync-summary"_s, {}, kNoBody },
        ShapeCase { "syncCustomers", [](auto &r) { ignoreOutcome(r.syncCustomers()); }, "POST",
            u"/quickbooks/sync-customers"_s, {}, kNoBody },
        ShapeCase { "syncProducts", [](auto &r) { ignoreOutcome(r.syncProducts()); }, "POST",
            u"/quickbooks/sync-products"_s, {}, kNoBody },
        ShapeCase { "importUpdates", [](auto &r) { ignoreOutcome(r.importUpdates()); }, "POST",
            u"/quickbooks/import-updates"_s, {}, kNoBody },
        ShapeCase { "syncPreview", [](auto &r) { ignoreOutcome(r.syncPreview()); }, "GET",
            u"/quickbooks/sync-preview"_s, {}, kNoBody },
        ShapeCase { "pendingChanges", [](auto &r) { ignoreOutcome(r.getPendingChanges()); }, "GET",
            u"/quickbooks/pending-changes"_s, {}, kNoBody },
        ShapeCase { "approvePendingChange",
            [](auto &r) { ignoreOutcome(r.approvePendingChange(u"pc1"_s)); }, "POST",
            u"/quickbooks/pending-changes/pc1/approve"_s, {}, kNoBody },
        ShapeCase { "approveAllPendingChanges",
            [](auto &r) { ignoreOutcome(r.approveAllPendingChanges()); }, "POST",
            u"/quickbooks/pending-changes/approve-all"_s, {}, kNoBody },
        ShapeCase { "exportQueue", [](auto &r) { ignoreOutcome(r.getExportQueue()); }, "GET",
            u"/quickbooks/export-queue"_s, {}, kNoBody },
        ShapeCase { "rejectPendingChange",
            [](auto &r) { ignoreOutcome(r.rejectPendingChange(u"pc1"_s)); }, "POST",
            u"/quickbooks/pending-changes/pc1/reject"_s, {}, kNoBody },
        ShapeCase { "retryExport", [](auto &r) { ignoreOutcome(r.retryExport(u"e1"_s)); }, "POST",
            u"/quickbooks/retry/e1"_s, {}, kNoBody },
        ShapeCase { "bulkExport",
            [](auto &r) {
                // The expected { "o1", "o2" } is an array of two texts. The JSON library turns a
                // braced list into an object only when each element is itself a pair that starts
                // with a string, which is why the same braces mean an object one level further
                // out.
                ignoreOutcome(r.bulkExportOrders({ u"o1"_s, u"o2"_s }));
            },
            "POST", u"/quickbooks/bulk-export"_s, {}, Json { { "order_ids", { "o1", "o2" } } } },
        ShapeCase { "historyUnfiltered", [](auto &r) { ignoreOutcome(r.getSyncHistory()); }, "GET",
            u"/quickbooks/sync-history"_s, { { u"page"_s, u"1"_s }, { u"per_page"_s, u"20"_s } },
            kNoBody },
        ShapeCase { "historyFiltered",
            [](auto &r) {
                // Filters that are set come before the paging parameters and are sent as
                // lower-case wire names, so PaymentMethod becomes payment_method. In the
                // unfiltered case above they add nothing to the query, not even an empty value.
                ignoreOutcome(r.getSyncHistory({ .syncType = QuickBooksSyncType::PaymentMethod,
                    .direction = QuickBooksSyncDirection::Import,
                    .status = QuickBooksSyncStatus::Failed }));
            },
            "GET", u"/quickbooks/sync-history"_s,
            { { u"sync_type"_s, u"payment_method"_s }, { u"direction"_s, u"import"_s },
                { u"status"_s, u"failed"_s }, { u"page"_s, u"1"_s }, { u"per_page"_s, u"20"_s } },
            kNoBody }),
    [](const auto &info) { return std::string(info.param.name); });

// Mapping, candidate, browse and import calls. Creating a mapping sends the local id first and the
// QuickBooks id second, under key names that differ by document: a quote goes with an estimate, an
// order with an invoice. Both ids are plain strings, so swapping the arguments would still
// compile; the distinct values in these rows, such as o1 and qi1, are what would show it.
INSTANTIATE_TEST_SUITE_P(Mappings, RequestShape,
    testing::Values(ShapeCase { "createCustomerMapping",
                        [](auto &r) { ignoreOutcome(r.createCustomerMapping(u"cl1"_s, u"qc1"_s)); },
                        "POST", u"/quickbooks/mappings/customers"_s, {},
                        Json { { "client_id", "cl1" }, { "quickbooks_customer_id", "qc1" } } },
        ShapeCase { "quickBooksPaymentMethods", [](auto &r) { ignoreOutcome(r.getQuickBooksPaymentMethods()); }, "GET",
            u"/quickbooks/payment-methods"_s, {}, kNoBody },
        ShapeCase { "quickBooksTaxRates", [](auto &r) { ignoreOutcome(r.getQuickBooksTaxRates()); }, "GET",
            u"/quickbooks/tax-rates"_s, {}, kNoBody },
        ShapeCase { "customerMappings", [](auto &r) { ignoreOutcome(r.getCustomerMappings()); }, "GET",
            u"/quickbooks/mappings/customers"_s, {}, kNoBody },
        ShapeCase { "productMappings", [](auto &r) { ignoreOutcome(r.getProductMappings()); }, "GET",
            u"/quickbooks/mappings/products"_s, {}, kNoBody },
        ShapeCase { "deleteCustomerMapping", [](auto &r) { ignoreOutcome(r.deleteCustomerMapping(u"m1"_s)); }, "DELETE",
            u"/quickbooks/mappings/customers/m1"_s, {}, kNoBody },
        ShapeCase { "deleteProductMapping", [](auto &r) { ignoreOutcome(r.deleteProductMapping(u"m1"_s)); }, "DELETE",
            u"/quickbooks/mappings/products/m1"_s, {}, kNoBody },
        ShapeCase { "estimateMappings", [](auto &r) { ignoreOutcome(r.getEstimateMappings()); }, "GET",
            u"/quickbooks/mappings/estimates"_s, {}, kNoBody },
        ShapeCase { "createEstimateMapping", [](auto &r) { ignoreOutcome(r.createEstimateMapping(u"q1"_s, u"qe1"_s)); }, "POST",
            u"/quickbooks/mappings/estimates"_s, {}, Json { { "quote_id", "q1" }, { "quickbooks_estimate_id", "qe1" } } },
        ShapeCase { "invoiceMappings", [](auto &r) { ignoreOutcome(r.getInvoiceMappings()); }, "GET",
            u"/quickbooks/mappings/invoices"_s, {}, kNoBody },
        ShapeCase { "createInvoiceMapping", [](auto &r) { ignoreOutcome(r.createInvoiceMapping(u"o1"_s, u"qi1"_s)); }, "POST",
            u"/quickbooks/mappings/invoices"_s, {}, Json { { "order_id", "o1" }, { "quickbooks_invoice_id", "qi1" } } },
        ShapeCase { "paymentMappings", [](auto &r) { ignoreOutcome(r.getPaymentMappings()); }, "GET",
            u"/quickbooks/mappings/payments"_s, {}, kNoBody },
        ShapeCase { "paymentMethodMappings", [](auto &r) { ignoreOutcome(r.getPaymentMethodMappings()); }, "GET",
            u"/quickbooks/mappings/payment-methods"_s, {}, kNoBody },
        ShapeCase { "linkPaymentMethod", [](auto &r) { ignoreOutcome(r.linkPaymentMethod(u"pm1"_s, u"qpm1"_s)); }, "POST",
            u"/quickbooks/mappings/payment-methods"_s, {}, Json { { "payment_method_id", "pm1" }, { "quickbooks_payment_method_id", "qpm1" } } },
        ShapeCase { "unlinkPaymentMethod", [](auto &r) { ignoreOutcome(r.unlinkPaymentMethod(u"m1"_s)); }, "DELETE",
            u"/quickbooks/mappings/payment-methods/m1"_s, {}, kNoBody },
        ShapeCase { "taxRateMappings", [](auto &r) { ignoreOutcome(r.getTaxRateMappings()); }, "GET",
            u"/quickbooks/mappings/tax-rates"_s, {}, kNoBody },
        ShapeCase { "linkTaxRate", [](auto &r) { ignoreOutcome(r.linkTaxRate(u"tr1"_s, u"qtr1"_s)); }, "POST",
            u"/quickbooks/mappings/tax-rates"_s, {}, Json { { "tax_rate_id", "tr1" }, { "quickbooks_tax_rate_id", "qtr1" } } },
        ShapeCase { "unlinkTaxRate", [](auto &r) { ignoreOutcome(r.unlinkTaxRate(u"m1"_s)); }, "DELETE",
            u"/quickbooks/mappings/tax-rates/m1"_s, {}, kNoBody },
        ShapeCase { "installmentCandidates", [](auto &r) { ignoreOutcome(r.candidateQuickBooksPaymentsForInstallment(u"i1"_s)); }, "GET",
            u"/installments/i1/quickbooks/candidate-payments"_s, {}, kNoBody },
        ShapeCase { "importPaymentMethods", [](auto &r) { ignoreOutcome(r.importPaymentMethods()); }, "POST",
            u"/quickbooks/import-payment-methods"_s, {}, kNoBody },
        ShapeCase { "importTaxRates", [](auto &r) { ignoreOutcome(r.importTaxRates()); }, "POST",
            u"/quickbooks/import-tax-rates"_s, {}, kNoBody },
        ShapeCase { "deleteByQbId",
            [](auto &r) { ignoreOutcome(r.deleteCustomerMappingByQbId(u"qc1"_s)); }, "DELETE",
            u"/quickbooks/mappings/customers/by-qb-id/qc1"_s, {}, kNoBody },
        ShapeCase { "paymentMappingIdsOnly",
            [](auto &r) { ignoreOutcome(r.createPaymentMapping(u"pay1"_s, u"qp1"_s)); }, "POST",
            u"/quickbooks/mappings/payments"_s, {},
            Json { { "payment_id", "pay1" }, { "quickbooks_payment_id", "qp1" } } },
        ShapeCase { "paymentMappingEverything",
            [](auto &r) {
                // All optional details are set, and an amount of 0.0 has to be sent: leaving out a
                // field depends on it not being set, not on its being zero. The row before it
                // passes no details and expects just the two ids. The body order also differs from
                // the order of the fields here, with amount coming after the document number and
                // the date.
                ignoreOutcome(r.createPaymentMapping(u"pay1"_s, u"qp1"_s,
                    { .amount = 0.0,
                        .docNumber = u"1001"_s,
                        .paymentDate = u"2024-03-01"_s,
                        .paymentMethod = u"Check"_s }));
            },
            "POST", u"/quickbooks/mappings/payments"_s, {},
            Json { { "payment_id", "pay1" }, { "quickbooks_payment_id", "qp1" },
                { "quickbooks_doc_number", "1001" }, { "payment_date", "2024-03-01" },
                { "amount", 0.0 }, { "payment_method", "Check" } } },
        ShapeCase { "linkInstallment",
            [](auto &r) {
                // Only two details are given, so payment_date and payment_method must stay out of
                // the body. The document number is set but empty and is still sent as an empty
                // text. The installment id appears in the path and not in the body.
                ignoreOutcome(r.linkInstallmentQuickBooksPayment(
                    u"i1"_s, u"qp1"_s, { .amount = 50.0, .docNumber = u""_s }));
            },
            "POST", u"/installments/i1/quickbooks/link"_s, {},
            Json { { "quickbooks_payment_id", "qp1" }, { "quickbooks_doc_number", "" },
                { "amount", 50.0 } } },
        ShapeCase { "candidatePayments",
            [](auto &r) { ignoreOutcome(r.candidateQuickBooksPayments(u"pay1"_s)); }, "GET",
            u"/payments/pay1/quickbooks/candidate-payments"_s, {}, kNoBody },
        ShapeCase { "browseFirstPage",
            [](auto &r) { ignoreOutcome(r.browseData(u"customers"_s, 25, u""_s, 1, u""_s)); },
            "GET", u"/quickbooks/browse/customers"_s,
            { { u"limit"_s, u"25"_s }, { u"offset"_s, u"1"_s } }, kNoBody },
        ShapeCase { "browseSearch",
            [](auto &r) {
                // The ampersand is the point of this search text. Sent unescaped, it would end the
                // search value after "Ann " and start another parameter; escaped, it decodes to
                // one item again. An empty search or status behaves differently from an empty body
                // field: browseFirstPage passes both empty and expects only limit and offset.
                ignoreOutcome(r.browseData(u"invoices"_s, 25, u"Ann & co"_s, 26, u"Open"_s));
            },
            "GET", u"/quickbooks/browse/invoices"_s,
            { { u"limit"_s, u"25"_s }, { u"offset"_s, u"26"_s }, { u"search"_s, u"Ann & co"_s },
                { u"status"_s, u"Open"_s } },
            kNoBody },
        ShapeCase { "importCustomer",
            [](auto &r) {
                // The empty email is expected in the body as an empty text, next to the filled
                // fields. Optional body fields are thus dropped when unset but not when empty.
                ignoreOutcome(r.importSingleCustomer({ .quickBooksCustomerId = u"qc1"_s,
                    .name = u"Ann"_s,
                    .email = u""_s,
                    .cell = u"555"_s,
                    .address = u"1 Main"_s }));
            },
            "POST", u"/quickbooks/import-customer"_s, {},
            Json { { "quickbooks_customer_id", "qc1" }, { "name", "Ann" }, { "email", "" },
                { "cell", "555" }, { "address", "1 Main" } } },
        ShapeCase { "importInvoice",
            [](auto &r) {
                // A balance of 0.0 is sent like any other number, so a paid invoice differs from
                // one whose balance is unknown. The line items are handed over as JSON and go into
                // the body unchanged, as an array of objects.
                ignoreOutcome(r.importInvoiceAsOrder({ .quickBooksInvoiceId = u"qi1"_s,
                    .customerName = u"Ann"_s,
                    .totalAmount = 120.5,
                    .balance = 0.0,
                    .dueDate = u"2024-04-01"_s,
                    .lineItems = Json::array({ { { "sku", "A" } } }) }));
            },
            "POST", u"/quickbooks/import-invoice"_s, {},
            Json { { "quickbooks_invoice_id", "qi1" }, { "customer_name", "Ann" },
                { "total_amount", 120.5 }, { "balance", 0.0 }, { "due_date", "2024-04-01" },
                { "line_items", { { { "sku", "A" } } } } } },
        ShapeCase { "importHistory",
            [](auto &r) { ignoreOutcome(r.importClientHistory(u"cl1"_s)); }, "POST",
            u"/clients/cl1/quickbooks/import-history"_s, {}, kNoBody }),
    [](const auto &info) { return std::string(info.param.name); });

// Report, project and tax category calls. The refresh parameter is sent as "1" only when asked
// for; the plain reconciliation call has no query, rather than refresh=0.
INSTANTIATE_TEST_SUITE_P(Reports, RequestShape,
    testing::Values(ShapeCase { "profitAndLoss",
                        [](auto &r) {
                            // The caller passes only the two dates, yet summarize_by=Month is
                            // expected as a third parameter. The other dated reports in this table
                            // send just the dates.
                            ignoreOutcome(
                                r.getReportProfitAndLoss(u"2024-01-01"_s, u"2024-03-31"_s));
                        },
                        "GET", u"/quickbooks/reports/profit-and-loss"_s,
                        { { u"start_date"_s, u"2024-01-01"_s }, { u"end_date"_s, u"2024-03-31"_s },
                            { u"summarize_by"_s, u"Month"_s } },
                        kNoBody },
        ShapeCase { "balanceSheet",
            [](auto &r) {
                // Dates go out in the text form they were passed in, start before end.
                ignoreOutcome(r.getReportBalanceSheet(u"2024-01-01"_s, u"2024-03-31"_s));
            },
            "GET", u"/quickbooks/reports/balance-sheet"_s,
            { { u"start_date"_s, u"2024-01-01"_s }, { u"end_date"_s, u"2024-03-31"_s } }, kNoBody },
        ShapeCase { "financialSummary",
            [](auto &r) { ignoreOutcome(r.getFinancialSummary(u"2024-01-01"_s, u"2024-03-31"_s)); },
            "GET", u"/quickbooks/reports/financial-summary"_s,
            { { u"start_date"_s, u"2024-01-01"_s }, { u"end_date"_s, u"2024-03-31"_s } }, kNoBody },
        ShapeCase { "customerDocuments",
            [](auto &r) { ignoreOutcome(r.getProjectQuickBooksCustomerDocuments(u"p1"_s)); }, "GET",
            u"/projects/p1/quickbooks/customer-documents"_s, {}, kNoBody },
        ShapeCase { "taxCodes", [](auto &r) { ignoreOutcome(r.getTaxCodes()); }, "GET",
            u"/quickbooks/tax-codes"_s, {}, kNoBody },
        ShapeCase { "taxCategoryMappings",
            [](auto &r) { ignoreOutcome(r.getTaxCategoryMappings()); }, "GET",
            u"/quickbooks/mappings/tax-categories"_s, {}, kNoBody },
        ShapeCase { "cashFlow",
            [](auto &r) { ignoreOutcome(r.getReportCashFlow(u"2024-01-01"_s, u"2024-03-31"_s)); },
            "GET", u"/quickbooks/reports/cash-flow"_s,
            { { u"start_date"_s, u"2024-01-01"_s }, { u"end_date"_s, u"2024-03-31"_s } }, kNoBody },
        ShapeCase { "reconciliation",
            [](auto &r) { ignoreOutcome(r.getProjectReconciliation(u"p1"_s)); }, "GET",
            u"/projects/p1/quickbooks/reconciliation"_s, {}, kNoBody },
        ShapeCase { "reconciliationRefreshed",
            [](auto &r) { ignoreOutcome(r.getProjectReconciliation(u"p1"_s, true)); }, "GET",
            u"/projects/p1/quickbooks/reconciliation"_s, { { u"refresh"_s, u"1"_s } }, kNoBody },
        ShapeCase { "importProjectDocument",
            [](auto &r) { ignoreOutcome(r.importProjectDocument(u"p1"_s, u"invoice"_s, u"9"_s)); },
            "POST", u"/projects/p1/quickbooks/import"_s, {},
            Json { { "entity", "invoice" }, { "quickbooks_id", "9" } } },
        ShapeCase { "associate",
            [](auto &r) {
                // The argument order is document id, document type, project id, whereas the body
                // begins with the type. All three are strings, so a mix-up would not be caught by
                // the compiler.
                ignoreOutcome(r.associateDocumentToProject(u"q1"_s, u"quote"_s, u"p1"_s));
            },
            "POST", u"/quickbooks/associate-project"_s, {},
            Json { { "entity_type", "quote" }, { "entity_id", "q1" }, { "project_id", "p1" } } },
        ShapeCase { "importTaxCodes", [](auto &r) { ignoreOutcome(r.importTaxCodes()); }, "POST",
            u"/quickbooks/import-tax-codes"_s, {}, kNoBody },
        ShapeCase { "replaceTaxCategories",
            [](auto &r) {
                // A category without a tax code is sent with an explicit null instead of being
                // left out, so the reply side can tell "no code" from "not mentioned". The order
                // given is kept: materials comes before labour, which sorting would turn round.
                // With no categories at all the body still holds mappings, as an empty array.
                ignoreOutcome(r.updateAllTaxCategoryMappings(
                    { { u"materials"_s, u"q1"_s }, { u"labour"_s, std::nullopt } }));
            },
            "PUT", u"/quickbooks/mappings/tax-categories"_s, {},
            Json { { "mappings",
                { { { "category", "materials" }, { "tax_code_id", "q1" } },
                    { { "category", "labour" }, { "tax_code_id", nullptr } } } } } },
        ShapeCase { "replaceNoTaxCategories",
            [](auto &r) { ignoreOutcome(r.updateAllTaxCategoryMappings({})); }, "PUT",
            u"/quickbooks/mappings/tax-categories"_s, {}, Json { { "mappings", Json::array() } } }),
    [](const auto &info) { return std::string(info.param.name); });

// --- Reply readings ----------------------------------------------------------------------

struct ReadingCase {
    const char *name;
    QByteArray method;
    QString path;
    Json body;
    // The number of rows read, or -1 for a type failure.
    testsupport::CaseCall<qsizetype(QuickBooksDatasource &)> read;
    // For typed lists this is the number of elements; for methods that return raw JSON it is the
    // number of top-level keys. 0 means the reply was accepted and held nothing, which is a
    // different outcome from -1.
    qsizetype rows;
};

void PrintTo(const ReadingCase &value, std::ostream *out)
{
    *out << value.name;
}

class ReplyReading : public QuickBooksDatasourceTest,
                     public testing::WithParamInterface<ReadingCase> { };

// Runs one reader against one scripted reply. Since the row count is the sole measure, the cases
// show which part of a reply is read and leave the contents of the rows to other tests.
TEST_P(ReplyReading, FindsTheRowsOrFails)
{
    answer(GetParam().method, GetParam().path, 200, GetParam().body);
    // Any negative count selects the failure check. The return keeps the reader from running a
    // second time and throwing outside EXPECT_THROW.
    if (GetParam().rows < 0) {
        EXPECT_THROW(GetParam().read(datasource), JsonReadError);
        return;
    }
    EXPECT_EQ(GetParam().read(datasource), GetParam().rows);
}

// The first of a group of small adapters that reduce a datasource call to a count. Unlike
// ignoreOutcome they let exceptions through, which the -1 cases rely on.
qsizetype taxCodes(QuickBooksDatasource &r)
{
    return awaitTask(r.getTaxCodes()).size();
}

qsizetype importedTaxCodes(QuickBooksDatasource &r)
{
    return awaitTask(r.importTaxCodes()).size();
}

qsizetype categories(QuickBooksDatasource &r)
{
    return awaitTask(r.getTaxCategoryMappings()).size();
}

// Sends an empty replacement list, because only the reading of the reply matters here; the request
// body is covered by replaceTaxCategories and replaceNoTaxCategories.
qsizetype replacedCategories(QuickBooksDatasource &r)
{
    return awaitTask(r.updateAllTaxCategoryMappings({})).size();
}

qsizetype history(QuickBooksDatasource &r)
{
    return awaitTask(r.getSyncHistory()).size();
}

qsizetype pending(QuickBooksDatasource &r)
{
    return awaitTask(r.getPendingChanges()).size();
}

qsizetype candidates(QuickBooksDatasource &r)
{
    return awaitTask(r.candidateQuickBooksPayments(u"pay1"_s)).size();
}

qsizetype customerMappings(QuickBooksDatasource &r)
{
    return awaitTask(r.getCustomerMappings()).size();
}

// The result is raw JSON, whose size() is the number of keys of an object and 0 for null. It is
// unsigned, hence the cast to the signed type that can also be compared with -1.
qsizetype syncAllKeys(QuickBooksDatasource &r)
{
    return qsizetype(awaitTask(r.syncAll()).size());
}

qsizetype historyImportKeys(QuickBooksDatasource &r)
{
    return qsizetype(awaitTask(r.importClientHistory(u"cl1"_s)).size());
}

// The entity "items" has to match the path scripted in browseNoData. The search is passed as
// nullopt, the unset form, where the request cases pass an empty text.
qsizetype browseKeys(QuickBooksDatasource &r)
{
    return qsizetype(awaitTask(r.browseData(u"items"_s, 25, std::nullopt)).size());
}

qsizetype summaryKeys(QuickBooksDatasource &r)
{
    return qsizetype(awaitTask(r.getSyncSummary()).size());
}

const QString kTaxCodes = u"/quickbooks/tax-codes"_s;
const QString kImportTaxCodes = u"/quickbooks/import-tax-codes"_s;
const QString kCategories = u"/quickbooks/mappings/tax-categories"_s;

// The list may be the whole body, sit under "data", or sit one level deeper under "data" again, as
// in a paged reply. In the paged form null gives 0 rows but text fails, while text directly under
// "data" gives 0 rows. A row that is not an object fails the whole read. The import looks in
// data.tax_codes first: with one row there and two in the top-level tax_codes the result is 1.
// Without the nested key the top-level list is used and gives 2.
INSTANTIATE_TEST_SUITE_P(TaxCodes, ReplyReading,
    testing::Values(ReadingCase { "bareList", "GET", kTaxCodes, Json::array({ kTaxCode, kTaxCode }),
                        taxCodes, 2 },
        ReadingCase { "dataList", "GET", kTaxCodes, { { "data", { kTaxCode } } }, taxCodes, 1 },
        ReadingCase { "pagedList", "GET", kTaxCodes, { { "data", { { "data", { kTaxCode } } } } },
            taxCodes, 1 },
        ReadingCase {
            "pagedNull", "GET", kTaxCodes, { { "data", { { "data", nullptr } } } }, taxCodes, 0 },
        ReadingCase {
            "pagedText", "GET", kTaxCodes, { { "data", { { "data", "x" } } } }, taxCodes, -1 },
        ReadingCase { "dataText", "GET", kTaxCodes, { { "data", "x" } }, taxCodes, 0 },
        ReadingCase { "noData", "GET", kTaxCodes, Json::object(), taxCodes, 0 },
        ReadingCase { "elementNotAnObject", "GET", kTaxCodes, { { "data", { 1 } } }, taxCodes, -1 },
        ReadingCase { "importNestedWinsOverTop", "POST", kImportTaxCodes,
            { { "data", { { "tax_codes", { kTaxCode } } } },
                { "tax_codes", { kTaxCode, kTaxCode } } },
            importedTaxCodes, 1 },
        ReadingCase { "importTopWhenNestedHasNone", "POST", kImportTaxCodes,
            { { "data", { { "imported", 2 } } }, { "tax_codes", { kTaxCode, kTaxCode } } },
            importedTaxCodes, 2 },
        ReadingCase { "importDataList", "POST", kImportTaxCodes, { { "data", { kTaxCode } } },
            importedTaxCodes, 1 },
        ReadingCase { "importNothing", "POST", kImportTaxCodes,
            { { "data", { { "imported", 0 } } } }, importedTaxCodes, 0 },
        ReadingCase { "importBareList", "POST", kImportTaxCodes, Json::array({ kTaxCode }),
            importedTaxCodes, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

// Reading accepts the mappings as a list or as an object keyed by category; three keys give three
// rows. A number in place of the whole collection gives 0 rows, but a number in place of one
// entry's row fails. The reply to the replacing PUT is read more narrowly: a list counts, while
// the same keyed object gives 0 rows.
INSTANTIATE_TEST_SUITE_P(TaxCategories, ReplyReading,
    testing::Values(
        ReadingCase { "mapAsList", "GET", kCategories,
            { { "data",
                { { "materials", categoryRow("materials") }, { "labour", categoryRow("labour") },
                    { "freight", categoryRow("freight") } } } },
            categories, 3 },
        ReadingCase {
            "list", "GET", kCategories, { { "data", { categoryRow("a") } } }, categories, 1 },
        ReadingCase {
            "bareList", "GET", kCategories, Json::array({ categoryRow("a") }), categories, 1 },
        ReadingCase { "dataNumber", "GET", kCategories, { { "data", 3 } }, categories, 0 },
        ReadingCase {
            "mapOfNonObjects", "GET", kCategories, { { "data", { { "a", 1 } } } }, categories, -1 },
        ReadingCase { "replacedList", "PUT", kCategories, { { "data", { categoryRow("a") } } },
            replacedCategories, 1 },
        ReadingCase { "replacedMapIsNotRead", "PUT", kCategories,
            { { "data", { { "a", categoryRow("a") } } } }, replacedCategories, 0 },
        ReadingCase {
            "replacedNothing", "PUT", kCategories, Json::object(), replacedCategories, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

// An absent "data" does not mean the same everywhere. Pending changes, customer mappings and the
// sync summary fail on it, whereas candidate payments, syncAll and browsing treat it as empty. An
// empty object under "data" counts as no pending changes. History follows the tax codes: lists and
// paged lists are read, paged null and plain text give 0 rows. A history import answered with a
// JSON null yields a value of size 0 instead of an error.
INSTANTIATE_TEST_SUITE_P(Lists, ReplyReading,
    testing::Values(ReadingCase { "historyList", "GET", u"/quickbooks/sync-history"_s,
                        { { "data", { kSyncLog, kSyncLog } } }, history, 2 },
        ReadingCase { "historyPaged", "GET", u"/quickbooks/sync-history"_s,
            { { "data", { { "data", { kSyncLog } } } } }, history, 1 },
        ReadingCase { "historyPagedNull", "GET", u"/quickbooks/sync-history"_s,
            { { "data", { { "data", nullptr } } } }, history, 0 },
        ReadingCase {
            "historyText", "GET", u"/quickbooks/sync-history"_s, { { "data", "x" } }, history, 0 },
        ReadingCase { "pendingEmptyObject", "GET", u"/quickbooks/pending-changes"_s,
            { { "data", Json::object() } }, pending, 0 },
        ReadingCase {
            "pendingNoData", "GET", u"/quickbooks/pending-changes"_s, Json::object(), pending, -1 },
        ReadingCase { "candidatesNoData", "GET", u"/payments/pay1/quickbooks/candidate-payments"_s,
            Json::object(), candidates, 0 },
        ReadingCase { "customerMappingsNoData", "GET", u"/quickbooks/mappings/customers"_s,
            Json::object(), customerMappings, -1 },
        ReadingCase { "customerMappingsNotObjects", "GET", u"/quickbooks/mappings/customers"_s,
            { { "data", { "x" } } }, customerMappings, -1 },
        ReadingCase {
            "syncAllNoData", "POST", u"/quickbooks/sync-all"_s, Json::object(), syncAllKeys, 0 },
        ReadingCase { "summaryNoData", "GET", u"/quickbooks/sync-summary"_s, Json::object(),
            summaryKeys, -1 },
        ReadingCase {
            "browseNoData", "GET", u"/quickbooks/browse/items"_s, Json::object(), browseKeys, 0 },
        ReadingCase { "historyImportWholeBody", "POST", u"/clients/cl1/quickbooks/import-history"_s,
            { { "data", { { "imported", 3 } } } }, historyImportKeys, 1 },
        ReadingCase { "historyImportEmptyBody", "POST", u"/clients/cl1/quickbooks/import-history"_s,
            nullptr, historyImportKeys, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

// Both replies lead to an empty result, but only the text is worth a log line; a reply without
// "data" is an ordinary empty answer.
TEST_F(QuickBooksDatasourceTest, AnUnexpectedTaxCodeShapeIsLoggedOnlyWhenSomethingCame)
{
    // Two replies are queued for the same path and used in the order they were scripted: the text
    // for the first call, the empty object for the second. Swapping them would make the first
    // count wrong.
    server.script(
        "GET", u"/api/v1/quickbooks/tax-codes"_s, ScriptedReply::json(200, { { "data", "x" } }));
    server.script(
        "GET", u"/api/v1/quickbooks/tax-codes"_s, ScriptedReply::json(200, Json::object()));
    dstest::CapturedMessages log;

#ifndef NDEBUG
    const qsizetype logged = 1;
#else
    const qsizetype logged = 0; // a debug build's line
#endif
    EXPECT_TRUE(awaitTask(datasource.getTaxCodes()).isEmpty());
    // The message names the JSON type that was found, here string.
    EXPECT_EQ(log.all().count(u"Unexpected data format: string"_s), logged);
    EXPECT_TRUE(awaitTask(datasource.getTaxCodes()).isEmpty());
    // The captured log keeps growing, so an unchanged total proves the second call added nothing:
    // in a debug build it is 1 after the first call and still 1 now. The shorter search text would
    // also match a message naming another type.
    EXPECT_EQ(log.all().count(u"Unexpected data format"_s), logged);
}

TEST_F(QuickBooksDatasourceTest, TheAuthorisationAddressIsRequired)
{
    // The first call gets an address and the second an empty "data" object. An absent address has
    // to end in a JsonReadError, so a caller never receives an empty text to open.
    server.script("GET", u"/api/v1/quickbooks/auth-url"_s,
        ScriptedReply::json(200, { { "data", { { "authorization_url", "https://qb.test/a" } } } }));
    server.script("GET", u"/api/v1/quickbooks/auth-url"_s,
        ScriptedReply::json(200, { { "data", Json::object() } }));

    EXPECT_EQ(awaitTask(datasource.getAuthUrl()), u"https://qb.test/a"_s);
    EXPECT_THROW(awaitTask(datasource.getAuthUrl()), JsonReadError);
}

// --- Paths and failures ------------------------------------------------------------------

TEST_F(QuickBooksDatasourceTest, IdsInPathsAreOneSegmentOrRefused)
{
    // Catch-all replies, so that a call reaching an unexpected path is answered and recorded
    // instead of failing for want of a script.
    for (const QByteArray method : { "GET", "POST", "PUT", "DELETE" })
        server.script(method, u"/*"_s, ScriptedReply::json(200, Json::object()));
    // The lambdas below capture this reference, so it has to be declared before the table and
    // outlive it.
    auto &r = datasource;
    // Pairs a path pattern, with {} where the value belongs, with a call that puts the given value
    // there. The other arguments are fixed filler. The calls use awaitTask directly and not
    // ignoreOutcome, because a refusal shows up as an exception and must reach the helper that
    // runs them. A new method that places a caller's value in its path belongs in this table.
    const std::vector<std::pair<QString, std::function<void(const QString &)>>> builders {
        { u"/quickbooks/customers/{}/sync"_s,
            [&](const QString &id) { awaitTask(r.syncCustomer(id)); } },
        { u"/clients/{}/quickbooks/sync"_s,
            [&](const QString &id) { awaitTask(r.syncClient(id)); } },
        { u"/projects/{}/quickbooks/sync"_s,
            [&](const QString &id) { awaitTask(r.syncProjectSection(id, u"quotes"_s)); } },
        { u"/quickbooks/pending-changes/{}/approve"_s,
            [&](const QString &id) { awaitTask(r.approvePendingChange(id)); } },
        { u"/quickbooks/retry/{}"_s, [&](const QString &id) { awaitTask(r.retryExport(id)); } },
        { u"/quickbooks/mappings/customers/{}"_s,
            [&](const QString &id) { awaitTask(r.deleteCustomerMapping(id)); } },
        { u"/quickbooks/mappings/customers/by-qb-id/{}"_s,
            [&](const QString &id) { awaitTask(r.deleteCustomerMappingByQbId(id)); } },
        { u"/quickbooks/mappings/products/{}"_s,
            [&](const QString &id) { awaitTask(r.deleteProductMapping(id)); } },
        { u"/quickbooks/mappings/payment-methods/{}"_s,
            [&](const QString &id) { awaitTask(r.unlinkPaymentMethod(id)); } },
        { u"/quickbooks/mappings/tax-rates/{}"_s,
            [&](const QString &id) { awaitTask(r.unlinkTaxRate(id)); } },
        { u"/payments/{}/quickbooks/candidate-payments"_s,
            [&](const QString &id) { awaitTask(r.candidateQuickBooksPayments(id)); } },
        { u"/installments/{}/quickbooks/candidate-payments"_s,
            [&](const QString &id) {
                awaitTask(r.candidateQuickBooksPaymentsForInstallment(id));
            } },
        { u"/installments/{}/quickbooks/link"_s,
            [&](const QString &id) { awaitTask(r.linkInstallmentQuickBooksPayment(id, u"q"_s)); } },
        { u"/quickbooks/browse/{}"_s,
            [&](const QString &entity) { awaitTask(r.browseData(entity, 20, u"x"_s)); } },
        { u"/clients/{}/quickbooks/import-history"_s,
            [&](const QString &id) { awaitTask(r.importClientHistory(id)); } },
        { u"/projects/{}/quickbooks/reconciliation"_s,
            [&](const QString &id) { awaitTask(r.getProjectReconciliation(id)); } },
        { u"/projects/{}/quickbooks/customer-documents"_s,
            [&](const QString &id) { awaitTask(r.getProjectQuickBooksCustomerDocuments(id)); } },
        { u"/projects/{}/quickbooks/import"_s,
            [&](const QString &id) {
                awaitTask(r.importProjectDocument(id, u"invoice"_s, u"1"_s));
            } },
    };
    for (const auto &[pattern, call] : builders) {
        for (const QString &value : dstest::hostilePathValues()) {
            // Names the pattern and the value in any failure reported inside the helper. Without
            // it, a failure in this double loop would only point at the shared helper code.
            SCOPED_TRACE(pattern.toStdString() + " <- " + value.toStdString());
            dstest::expectOneSegmentOrRefused(server, pattern, value, call);
        }
    }
}

TEST_F(QuickBooksDatasourceTest, FailuresReachTheCallerUnchanged)
{
    // Three different ways to fail: an error status, a 200 without "data", and a 200 whose "data"
    // is a list where the report expects another shape. They use separate paths, so the order of
    // scripting does not matter here.
    answer("POST", u"/quickbooks/sync-all"_s, 500, { { "message", "down" } });
    answer("POST", u"/quickbooks/mappings/estimates"_s, 200, Json::object());
    answer("GET", u"/quickbooks/reports/balance-sheet"_s, 200, { { "data", Json::array() } });

    // Written out instead of using EXPECT_THROW, because the caught object is examined. An
    // exception of another type is not caught here and fails the test.
    try {
        awaitTask(datasource.syncAll());
        FAIL() << "a failed sync succeeded";
    } catch (const http::Failure &failure) {
        // The response is optional in this failure type, so its presence is asserted before the
        // status is read from it.
        ASSERT_TRUE(failure.response().has_value());
        EXPECT_EQ(failure.response()->statusCode, 500);
    }
    // A 200 status is not enough: without the created mapping in the reply the call fails rather
    // than returning an empty one.
    EXPECT_THROW(awaitTask(datasource.createEstimateMapping(u"q1"_s, u"e1"_s)), JsonReadError);
    EXPECT_THROW(awaitTask(datasource.getReportBalanceSheet(u"a"_s, u"b"_s)), JsonReadError);
}

// The error body holds a harmless message beside a token. In a debug build the message has to show
// up in the log and the token must not, which tells redaction of single values apart from dropping
// the body as a whole.
TEST_F(QuickBooksDatasourceTest, ExportQueueLogsAFailureWithoutSecretsAndPassesItOn)
{
    answer("GET", u"/quickbooks/export-queue"_s, 500,
        { { "message", "upstream" }, { "access_token", "at-SECRET-3" } });
    dstest::CapturedMessages log;

    // Logging must not swallow the error: the caller still gets the http::Failure.
    EXPECT_THROW(awaitTask(datasource.getExportQueue()), http::Failure);

#ifndef NDEBUG
    EXPECT_TRUE(log.all().contains(u"getExportQueue() - Status code: 500"_s))
        << log.all().toStdString();
    EXPECT_TRUE(log.all().contains(u"upstream"_s));
#else
    EXPECT_FALSE(log.all().contains(u"Status code"_s)) << "a debug build's line";
#endif
    // Holds for both build kinds, so it stays outside the conditional block.
    EXPECT_FALSE(log.all().contains(u"SECRET"_s));
}

TEST_F(QuickBooksDatasourceTest, ExportQueueRowsAreObjectsInReplyOrder)
{
    // The rows have different keys on purpose: the queue is handed on as raw JSON objects, so
    // neither an extra key nor an absent one is an error.
    answer("GET", u"/quickbooks/export-queue"_s, 200,
        { { "data", { { { "id", "e1" } }, { { "id", "e2" }, { "api_key", "k-SECRET-4" } } } } });
    dstest::CapturedMessages log;

    const QList<Json> rows = awaitTask(datasource.getExportQueue());

    // Stops the test before rows[1] is touched, as indexing past the end of a QList is not
    // allowed. The same care applies to the keys: on a const JSON object, operator[] requires that
    // the key exists.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1]["id"], "e2");
    EXPECT_EQ(rows[1]["api_key"], "k-SECRET-4"); // handed on unchanged, only the log is redacted
    EXPECT_FALSE(log.all().contains(u"SECRET"_s));
}

} // namespace quickbooksdatasourcetest
