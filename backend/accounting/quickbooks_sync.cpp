/*
 * Moves records between a company's local collections and its pretend books, in both directions,
 * and logs the attempts. The public calls choose the records and hand each one to an export or
 * import step, which returns an Outcome; tally counts that Outcome and writes the log entry that
 * history, summary and retry read later. Link fields on the pretend records hold the local ids as
 * text and are what keeps a repeated run from making duplicates. Changed customer details do not
 * reach a local client directly: importUpdates files them as pending changes, which wait to be
 * approved or rejected.
 */
#include "backend/accounting/quickbooks_sync.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/fault_file.h"
#include "backend/server/session.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

using Result = QuickBooksSync::Outcome::Result;

// The log entries are written through _books, while history and summary read them from _records
// under this same name.
const char *const kSyncLogs = "qb.sync_logs";

// The values are, in order: the local collection, the pretend kind, the name field on each side,
// the link field on the pretend record, the sync type for the log, and the fields copied under the
// same key on both sides. The sync type is more than a label: retry chooses the link kind by it
// and history offers it as a filter.
const QuickBooksSync::LinkKind kCustomerLink { "clients", QuickBooksBooks::kCustomers, "name",
    "display_name", "local_client_id", "customer", { "email", "phone" } };
const QuickBooksSync::LinkKind kProductLink { "catalog/items", QuickBooksBooks::kItems, "name",
    "name", "local_item_id", "product", { "unit_price" } };

// The refusal the pretend side gives a record the faults file names; none for the others.
std::optional<std::string> quickBooksRefusalFor(const std::string &name)
{
    // The match is on the exact text. What counts as the name depends on the record: the client or
    // item name, the document number for an exported document, and the customer's name for an
    // imported payment.
    if (!accountingFaults().rejected.contains(QString::fromStdString(name)))
        return std::nullopt;
    return "QuickBooks refused \"" + name + "\": the record did not pass its validation.";
}

// For failures without a pretend record, so that id stays null. The import steps build their
// failed outcomes themselves, because they have a pretend id to keep and no local one, and retry
// needs that id to find the record again.
QuickBooksSync::Outcome failedOutcome(std::string message, Json localId = nullptr)
{
    return { Result::Failed, std::move(message), std::move(localId), nullptr };
}

// Ids cross between the two sides as text. The result is a Json so that it can go straight into a
// record; where findBy wants a plain string, the callers unpack it.
Json pretendIdText(const Json &record)
{
    return std::to_string(recordId(record));
}

// The members of `from` under `keys` that `to` lacks.
Json fieldsMissingIn(const Json &to, const Json &from, const std::vector<const char *> &keys)
{
    // Fills gaps and never overwrites. If the target has an e-mail address and a null phone and
    // the source has both, only the phone is returned. With an empty target the result is a copy
    // of the listed fields that have a value. An empty text in the target counts as present.
    Json filled = Json::object();
    for (const char *key : keys) {
        const auto value = from.find(key);
        // The key is tested before it is read, because reading a missing key of a const Json
        // object is undefined.
        if (value != from.end() && !value->is_null() && (!to.contains(key) || to[key].is_null()))
            filled[key] = *value;
    }
    return filled;
}

// Gives a document the name under which it is refused, logged and numbered in the books. The first
// number that is not empty wins; a record with none of them is named after its id, for instance
// "#17".
std::string documentNumberOf(const Json &record)
{
    for (const char *key : { "number", "invoice_number", "payment_number" }) {
        if (std::string number = textOf(record, key); !number.empty())
            return number;
    }
    return "#" + std::to_string(recordId(record));
}

// Reads ids given as text or as whole numbers and drops the rest: ["12", 7, null] gives 12 and 7.
// A missing key gives an empty list, so a caller that treats "not given" differently from "empty"
// has to look at the body itself, as execute does.
std::vector<std::int64_t> orderIdsIn(const Json &body, const char *key)
{
    std::vector<std::int64_t> ids;
    for (const Json &id : body.value(key, Json::array())) {
        const auto parsed = id.is_string() ? parseId(QString::fromStdString(id.get<std::string>()))
            : id.is_number_integer()       ? std::optional(id.get<std::int64_t>())
                                           : std::nullopt;
        if (parsed)
            ids.push_back(*parsed);
    }
    return ids;
}

// An order that was never sent has no status here and counts as queued, and so does one marked
// "needs_attention". A failed order therefore stays in the queue until it is exported, cancelled
// or disabled.
bool isQueuedForQuickBooks(const Json &order)
{
    const std::string status = textOf(order, "quickbooks_status");
    return textOf(order, "status") != "cancelled" && status != "exported" && status != "disabled";
}

} // namespace

// The running totals of one sync. Only failures leave details behind, a name and a message each;
// the other results are bare numbers.
struct QuickBooksSync::Counts {
    int created = 0;
    int updated = 0;
    int skipped = 0;
    int failed = 0;
    Json errors = Json::array();

    void add(const Outcome &outcome, const std::string &name)
    {
        switch (outcome.result) {
        case Result::Created:
            ++created;
            break;
        case Result::Updated:
            ++updated;
            break;
        case Result::Skipped:
            ++skipped;
            break;
        case Result::Failed:
            ++failed;
            errors.push_back(Json { { "name", name }, { "message", outcome.message } });
            break;
        }
    }
    [[nodiscard]] Json toJson() const
    {
        return Json { { "created", created }, { "updated", updated }, { "skipped", skipped },
            { "failed", failed }, { "errors", errors } };
    }
    // As a project's page reads a section.
    [[nodiscard]] Json asSection() const
    {
        // The page does not tell new from changed records, so both count as ok: 3 created and 2
        // updated are shown as 5.
        return Json { { "ok", created + updated }, { "fail", failed }, { "skipped", skipped },
            { "errors", errors } };
    }
};

// Completes the log entry that the caller has begun with the sync type, the direction and the
// record's name, then stores it. The entry is taken by value because it is extended here.
void QuickBooksSync::tally(
    std::int64_t companyId, Counts &counts, Json entry, const Outcome &outcome)
{
    counts.add(outcome, textOf(entry["data"], "name"));
    // A skipped record is counted but not logged, so repeating a sync that has nothing to do adds
    // no lines to the history.
    if (outcome.result == Result::Skipped)
        return;
    if (!outcome.localId.is_null())
        entry["local_id"] = outcome.localId;
    // These ids are what retry works from. A failed export carries the local id and a null pretend
    // id; a failed import carries the pretend id and no local id at all.
    entry["quickbooks_id"] = outcome.quickbooksId;
    entry["status"] = outcome.result == Result::Failed ? "failed" : "success";
    entry["error_message"]
        = outcome.result == Result::Failed ? Json(outcome.message) : Json(nullptr);
    _books.add(companyId, kSyncLogs, entry);
}

// Brings one local record to the pretend side. The partner is looked up by the stored link first
// and only then by name, so a client that was renamed after linking still finds its own customer.
// The result is Created, Updated when a link or a missing field was written, or Skipped when
// nothing was left to do.
QuickBooksSync::Outcome QuickBooksSync::exportLinked(
    std::int64_t companyId, const LinkKind &kind, const Json &local)
{
    const std::string name = textOf(local, kind.localName);
    if (const auto refusal = quickBooksRefusalFor(name))
        return failedOutcome(*refusal, pretendIdText(local));
    auto pretend = _books.findBy(
        companyId, kind.pretend, kind.linkKey, pretendIdText(local).get<std::string>());
    if (!pretend) {
        pretend = _books.findBy(companyId, kind.pretend, kind.pretendName, name);
        // A record of the same name that is linked to another local record is not taken over. The
        // search counts as empty then, and a new pretend record is made below.
        if (pretend && !(*pretend).value(kind.linkKey, Json()).is_null())
            pretend.reset();
    }
    if (!pretend) {
        Json fields = fieldsMissingIn(Json::object(), local, kind.fields);
        fields[kind.pretendName] = name;
        fields[kind.linkKey] = pretendIdText(local);
        const Json made = _books.add(companyId, kind.pretend, fields);
        return { Result::Created, {}, pretendIdText(local), pretendIdText(made) };
    }
    // Only gaps are filled. Where both sides hold different values the pretend one stays, and for
    // customers importUpdates later offers that difference as a change to the local client.
    Json changes = fieldsMissingIn(*pretend, local, kind.fields);
    const bool linking = (*pretend).value(kind.linkKey, Json()).is_null();
    if (linking)
        changes[kind.linkKey] = pretendIdText(local);
    // The link is part of the changes, so a pair found by name is reported as Updated on the first
    // run and, with no gaps left, as Skipped on the next.
    if (changes.empty())
        return { Result::Skipped, {}, pretendIdText(local), pretendIdText(*pretend) };
    _books.change(companyId, kind.pretend, recordId(*pretend), changes);
    return { Result::Updated, {}, pretendIdText(local), pretendIdText(*pretend) };
}

// Brings one pretend record to the local side, or ties it to a local record that is already there.
// Both ways end with the link written on the pretend record, which keeps later runs from importing
// it again.
QuickBooksSync::Outcome QuickBooksSync::importLinked(
    std::int64_t companyId, const LinkKind &kind, const Json &pretend)
{
    const std::string name = textOf(pretend, kind.pretendName);
    if (const auto refusal = quickBooksRefusalFor(name))
        return { Result::Failed, *refusal, nullptr, pretendIdText(pretend) };
    const RecordScope scope = scopeOf(companyId, kind.local);
    const auto same = recordsWhere(_records, scope, kind.localName, name);
    // A local record of the same name is only linked; its own fields stay untouched even where the
    // pretend side knows more. If several share the name, the first one gets the link.
    if (!same.empty()) {
        _books.change(companyId, kind.pretend, recordId(pretend),
            Json { { kind.linkKey, pretendIdText(same.front()) } });
        return { Result::Updated, {}, pretendIdText(same.front()), pretendIdText(pretend) };
    }
    Json fields = fieldsMissingIn(Json::object(), pretend, kind.fields);
    fields[kind.localName] = name;
    // The insert has to come first, because it yields the id that is then written as the link.
    const Json made = _records.insert(scope, fields);
    _books.change(
        companyId, kind.pretend, recordId(pretend), Json { { kind.linkKey, pretendIdText(made) } });
    return { Result::Created, {}, pretendIdText(made), pretendIdText(pretend) };
}

// Runs both directions for one kind of record, the export before the import. The export links the
// pretend records it makes or matches, so by the time the second loop reads the books, what has no
// link is mostly what exists there alone.
Json QuickBooksSync::runLinked(std::int64_t companyId, const LinkKind &kind)
{
    Counts counts;
    for (const Json &local :
        _records.list(scopeOf(companyId, kind.local), wholeCollection()).items) {
        tally(companyId, counts,
            Json { { "sync_type", kind.syncType }, { "direction", "export" },
                { "data", { { "name", textOf(local, kind.localName) } } } },
            exportLinked(companyId, kind, local));
    }
    // What the pretend side holds alone comes over; a record of a local name was the export's.
    const RecordScope locals = scopeOf(companyId, kind.local);
    // Read only now, after the export, so that the new links are seen. The name is looked up
    // afresh for each record: one with a local namesake is passed over without being counted, be
    // it because that namesake's export was refused or because an earlier turn of this loop has
    // just imported the same name.
    for (const Json &pretend : _books.all(companyId, kind.pretend)) {
        if (!pretend.value(kind.linkKey, Json()).is_null()
            || !recordsWhere(_records, locals, kind.localName, textOf(pretend, kind.pretendName))
                    .empty())
            continue;
        tally(companyId, counts,
            Json { { "sync_type", kind.syncType }, { "direction", "import" },
                { "data", { { "name", textOf(pretend, kind.pretendName) } } } },
            importLinked(companyId, kind, pretend));
    }
    return counts.toJson();
}

// Finds the client through the record's own client id or, failing that, through its project. When
// neither leads to a client the name is empty, and the export goes on with that.
std::string QuickBooksSync::clientNameOf(std::int64_t companyId, const Json &record)
{
    auto clientId = idOf(record, "client_id");
    if (!clientId) {
        if (const auto projectId = idOf(record, "project_id")) {
            if (const auto project = _records.find(scopeOf(companyId, "projects"), *projectId))
                clientId = idOf(*project, "client_id");
        }
    }
    const auto client
        = clientId ? _records.find(scopeOf(companyId, "clients"), *clientId) : std::nullopt;
    return client ? textOf(*client, "name") : std::string();
}

// Writes any local document to the books as a new record of the given kind, linked by the given
// key. Orders and invoices both become pretend invoices, yet under different keys, so order 5 and
// invoice 5 are not mistaken for each other.
QuickBooksSync::Outcome QuickBooksSync::exportDocument(
    std::int64_t companyId, const char *pretendKind, const char *linkKey, const Json &record)
{
    const std::string number = documentNumberOf(record);
    if (const auto refusal = quickBooksRefusalFor(number))
        return failedOutcome(*refusal, pretendIdText(record));
    // Already exported under this key, so nothing is written. The pretend id is left null;
    // exportOrder and exportOneInvoice, which store that id on the local record, look it up
    // themselves.
    if (_books.findBy(companyId, pretendKind, linkKey, pretendIdText(record).get<std::string>()))
        return { Result::Skipped, {}, pretendIdText(record), nullptr };
    Json lines = Json::array();
    for (const Json &line : record.value("line_items", Json::array())) {
        if (!line.is_object())
            continue;
        // The kinds of document name their line fields differently, so each value is read from
        // whichever key the line has. A quantity of 2.5 at 40.00 gives an amount of 100.00 either
        // way.
        const double quantity
            = line.contains("qty") ? amountOf(line, "qty") : amountOf(line, "quantity");
        const double price
            = line.contains("unit_price") ? amountOf(line, "unit_price") : amountOf(line, "price");
        // An invoice's lines are named by their description.
        const std::string item
            = line.contains("name") ? textOf(line, "name") : textOf(line, "description");
        lines.push_back(Json { { "item", item }, { "quantity", quantity }, { "unit_price", price },
            { "amount",
                documentfigures::fromCents(documentfigures::lineTotalOf(
                    documentfigures::Line { .qty = quantity, .unitPrice = price })) } });
    }
    // A record without a total, such as a payment that has only an amount, goes over with that
    // amount as its total.
    const double total
        = roundedToCents(amountOf(record, record.contains("total") ? "total" : "amount"));
    // The document is dated with the day of the export, not the day of the local record, and its
    // balance starts at the full total.
    const Json made = _books.add(companyId, pretendKind,
        Json { { "doc_number", number }, { "customer_name", clientNameOf(companyId, record) },
            { "lines", lines }, { "subtotal", roundedToCents(amountOf(record, "subtotal")) },
            { "tax", roundedToCents(amountOf(record, "tax")) }, { "total", total },
            { "balance", total }, { "txn_date", todayText() },
            { linkKey, pretendIdText(record) } });
    return { Result::Created, {}, pretendIdText(record), pretendIdText(made) };
}

// Exports one order and records the result on the order itself, which is what moves it out of the
// queue or flags it there. The order is judged by the copy passed in, so the caller should have
// read it shortly before.
QuickBooksSync::Outcome QuickBooksSync::exportOrder(std::int64_t companyId, const Json &order)
{
    const RecordScope orders = scopeOf(companyId, "orders");
    // A cancelled, disabled or exported order is left alone; the outcome carries the pretend id
    // stored on the order, if it has one.
    if (!isQueuedForQuickBooks(order))
        return { Result::Skipped, {}, pretendIdText(order), order.value("quickbooks_id", Json()) };
    Outcome outcome
        = exportDocument(companyId, QuickBooksBooks::kInvoices, "local_order_id", order);
    if (outcome.result == Result::Failed) {
        // The order keeps its place in the queue with this status, and exportQueue shows the
        // message beside it.
        _records.update(orders, recordId(order),
            Json { { "quickbooks_status", "needs_attention" },
                { "quickbooks_error", outcome.message } });
        return outcome;
    }
    // A null id after a success means that the books already held an invoice for this order
    // although the order was not marked as exported. That invoice's id is fetched so that the
    // order can be marked now.
    if (outcome.quickbooksId.is_null()) {
        if (const auto kept = _books.findBy(companyId, QuickBooksBooks::kInvoices, "local_order_id",
                pretendIdText(order).get<std::string>()))
            outcome.quickbooksId = pretendIdText(*kept);
    }
    // The error is cleared too, or an order that succeeds on a later attempt would keep showing
    // its old failure.
    _records.update(orders, recordId(order),
        Json { { "quickbooks_status", "exported" }, { "quickbooks_id", outcome.quickbooksId },
            { "quickbooks_exported_at", nowText() }, { "quickbooks_error", nullptr } });
    // An order matched to an existing invoice arrives here as Skipped. It is reported as Created
    // because it did leave the queue, so that tally logs it and bulkExport counts it as exported.
    outcome.result = Result::Created;
    return outcome;
}

// Copies one payment of the books into the local payments and links the two. It does not look for
// an earlier copy; importPayments filters out the linked ones before it calls.
QuickBooksSync::Outcome QuickBooksSync::importPayment(std::int64_t companyId, const Json &payment)
{
    const std::string name = textOf(payment, "customer_name");
    if (const auto refusal = quickBooksRefusalFor(name))
        return { Result::Failed, *refusal, nullptr, pretendIdText(payment) };
    // The method is recorded as "QuickBooks" whatever the books say, so the original method is not
    // carried over.
    Json fields { { "amount", roundedToCents(amountOf(payment, "amount")) },
        { "payment_date", textOf(payment, "txn_date") }, { "payment_method", "QuickBooks" },
        { "status", "completed" }, { "source", "quickbooks" },
        { "quickbooks_payment_id", pretendIdText(payment) } };
    // The payment gets a client only if its customer is already linked to one. For that reason
    // customers should be synced before payments.
    if (const auto customer = idOf(payment, "customer_id")) {
        const auto pretend = _books.find(companyId, QuickBooksBooks::kCustomers, *customer);
        if (pretend && !(*pretend).value("local_client_id", Json()).is_null())
            fields["client_id"] = (*pretend)["local_client_id"];
    }
    const Json made = _records.insert(scopeOf(companyId, "payments"), fields);
    // This link is what importPayments checks, and it also makes exportOnePayment refuse to send
    // the imported payment back.
    _books.change(companyId, QuickBooksBooks::kPayments, recordId(payment),
        Json { { "local_payment_id", pretendIdText(made) } });
    return { Result::Created, {}, pretendIdText(made), pretendIdText(payment) };
}

Json QuickBooksSync::importPayments(std::int64_t companyId)
{
    Counts counts;
    for (const Json &payment : _books.all(companyId, QuickBooksBooks::kPayments)) {
        // A payment that has a local id was imported before or came from here in the first place,
        // so it is neither taken nor counted.
        if (!payment.value("local_payment_id", Json()).is_null())
            continue;
        tally(companyId, counts,
            Json { { "sync_type", "payment" }, { "direction", "import" },
                { "data", { { "name", textOf(payment, "customer_name") } } } },
            importPayment(companyId, payment));
    }
    return counts.toJson();
}

std::vector<Json> QuickBooksSync::queuedOrders(std::int64_t companyId)
{
    std::vector<Json> queued;
    for (Json &order : _records.list(scopeOf(companyId, "orders"), wholeCollection()).items) {
        if (isQueuedForQuickBooks(order))
            queued.push_back(std::move(order));
    }
    return queued;
}

// Exports the given orders in two passes: all of them are looked up first, and only then is the
// first one sent. An id given twice still makes one invoice, since the second turn finds the link
// written by the first.
Json QuickBooksSync::exportOrders(std::int64_t companyId, const std::vector<std::int64_t> &orderIds)
{
    // Every id names an order of the company, or nothing is exported.
    std::vector<Json> orders;
    // Gathers all unknown ids, so that the answer names each by its position: an unknown third id
    // is reported under "order_ids.2".
    FieldErrors unknown;
    for (std::size_t i = 0; i < orderIds.size(); ++i) {
        auto order = _records.find(scopeOf(companyId, "orders"), orderIds[i]);
        if (!order)
            unknown.emplace_back(
                "order_ids." + std::to_string(i), "No order of this company has this id.");
        else
            orders.push_back(std::move(*order));
    }
    if (!unknown.empty())
        throw ApiError::validation(std::move(unknown));
    Counts counts;
    for (const Json &order : orders) {
        tally(companyId, counts,
            Json { { "sync_type", "order" }, { "direction", "export" },
                { "data", { { "name", documentNumberOf(order) } } } },
            exportOrder(companyId, order));
    }
    return counts.toJson();
}

Response QuickBooksSync::syncAll(std::int64_t companyId)
{
    // The entries of a braced list are evaluated from left to right, so the customers are linked
    // before the payments are imported, and those payments can then be given their client.
    Json result { { "customers", runLinked(companyId, kCustomerLink) },
        { "products", runLinked(companyId, kProductLink) },
        { "payments", importPayments(companyId) } };
    int failures = 0;
    Json errors = Json::array();
    // The totals are added after this loop and not before it: the loop reads "failed" and "errors"
    // from each member of the result, so the result may hold nothing but the three sections while
    // it runs.
    for (const auto &[key, section] : result.items()) {
        failures += section["failed"].get<int>();
        for (const Json &error : section["errors"])
            errors.push_back(error);
    }
    result["failed"] = failures;
    result["errors"] = errors;
    // The moment of the sync is noted even when some records failed; the failures are in the
    // answer and in the log.
    _books.markSynced(companyId);
    return Response::ok(result);
}

Response QuickBooksSync::syncCustomers(std::int64_t companyId)
{
    // Runs the export and the import for customers only. The counts are the answer itself here,
    // without a section name around them as in syncAll.
    const Json counts = runLinked(companyId, kCustomerLink);
    _books.markSynced(companyId);
    return Response::ok(counts);
}

Response QuickBooksSync::syncProducts(std::int64_t companyId)
{
    const Json counts = runLinked(companyId, kProductLink);
    _books.markSynced(companyId);
    return Response::ok(counts);
}

// Compares the customers of the books with the local clients and files the differences as pending
// changes. No client is touched here; approve and approveAll apply what was filed. Customers
// without a matching client are passed over and appear in no count.
Response QuickBooksSync::importUpdates(std::int64_t companyId)
{
    int found = 0;
    int unchanged = 0;
    for (const Json &customer : _books.all(companyId, QuickBooksBooks::kCustomers)) {
        std::optional<Json> client;
        if (const auto linked = idOf(customer, "local_client_id"))
            client = _records.find(scopeOf(companyId, "clients"), *linked);
        if (!client) {
            // The name is also tried when a link exists but its client is gone, so a client that
            // was deleted and entered again is found.
            auto same = recordsWhere(
                _records, scopeOf(companyId, "clients"), "name", textOf(customer, "display_name"));
            if (!same.empty())
                client = std::move(same.front());
        }
        if (!client)
            continue;
        // A customer with one undecided change gets no second one, even if the new difference is
        // in another field. That difference is picked up by a later run, once the first change has
        // been approved or rejected.
        const bool held = std::ranges::any_of(
            _books.all(companyId, QuickBooksBooks::kPendingChanges), [&](const Json &change) {
                return textOf(change, "status") == "pending"
                    && textOf(change, "qb_entity_id") == pretendIdText(customer).get<std::string>();
            });
        Json changes = Json::object();
        std::string summary;
        for (const char *key : { "email", "phone" }) {
            const std::string there = textOf(customer, key);
            // An empty value in the books is not a difference, so this never proposes to clear a
            // client's e-mail address or phone.
            if (!there.empty() && there != textOf(*client, key)) {
                changes[key] = there;
                // Several differences are joined into one line, such as "email a → b, phone x →
                // y", and are approved or rejected together.
                summary += (summary.empty() ? "" : ", ") + std::string(key) + " "
                    + textOf(*client, key) + " → " + there;
            }
        }
        if (held || changes.empty()) {
            ++unchanged;
            continue;
        }
        // The changes member holds just the differing fields, ready to be written to the client as
        // it stands; the summary is for the reader only.
        _books.add(companyId, QuickBooksBooks::kPendingChanges,
            Json { { "qb_entity_type", "customer" }, { "qb_entity_id", pretendIdText(customer) },
                { "operation", "update" },
                { "summary", textOf(customer, "display_name") + ": " + summary },
                { "status", "pending" }, { "target_type", "client" },
                { "target_id", pretendIdText(*client) }, { "changes", changes } });
        // Filing a change counts as both imported and pending in the answer, so those two numbers
        // are the same.
        ++found;
    }
    _books.markSynced(companyId);
    return Response::ok(Json { { "imported", found }, { "pending_changes", found },
        { "skipped", unchanged }, { "failed", 0 }, { "errors", Json::array() } });
}

// Shows what a sync would meet, without writing anything: no links, no log entries and no sync
// time.
Response QuickBooksSync::preview(std::int64_t companyId)
{
    const auto clients = _records.list(scopeOf(companyId, "clients"), wholeCollection()).items;
    const auto customers = _books.all(companyId, QuickBooksBooks::kCustomers);
    int updates = 0;
    Json newCustomers = Json::array();
    for (const Json &customer : customers) {
        // A customer counts as known by its link or by a client of the same name, because
        // importLinked would tie such a pair together instead of making a new client.
        const bool known = !customer.value("local_client_id", Json()).is_null()
            || std::ranges::any_of(clients, [&](const Json &client) {
                   return textOf(client, "name") == textOf(customer, "display_name");
               });
        if (known)
            ++updates;
        else
            newCustomers.push_back(Json { { "name", customer.value("display_name", Json()) },
                { "email", customer.value("email", Json()) } });
    }
    const auto payments = _books.all(companyId, QuickBooksBooks::kPayments);
    Json newPayments = Json::array();
    for (const Json &payment : payments) {
        if (payment.value("local_payment_id", Json()).is_null())
            newPayments.push_back(Json { { "customer", payment.value("customer_name", Json()) },
                { "amount", payment.value("amount", Json()) },
                { "date", payment.value("txn_date", Json()) } });
    }
    Json items = Json::array();
    for (const Json &item : _books.all(companyId, QuickBooksBooks::kItems))
        items.push_back(Json { { "name", item.value("name", Json()) },
            { "type", item.value("type", Json("Inventory")) },
            { "unit_price", item.value("unit_price", Json()) } });
    const auto queued = queuedOrders(companyId);
    // The same selection that execute exports when no order ids are given, so the list shown here
    // is what that would send.
    Json orders = Json::array();
    for (const Json &order : queued)
        orders.push_back(Json { { "id", pretendIdText(order) },
            { "number", documentNumberOf(order) }, { "client", clientNameOf(companyId, order) },
            { "total", roundedToCents(amountOf(order, "total")) },
            { "status", order.value("status", Json()) },
            { "date", order.value("created_at", Json()) } });
    ListQuery exported;
    exported.equals = { { "quickbooks_status", "exported" } };
    return Response::ok(Json { { "customers",
                                   { { "available", true }, { "total_in_qb", customers.size() },
                                       { "new", newCustomers.size() }, { "update", updates },
                                       { "new_items", newCustomers } } },
        { "payments",
            { { "available", true }, { "total_in_qb", payments.size() },
                { "new", newPayments.size() },
                { "already_imported", payments.size() - newPayments.size() },
                { "new_items", newPayments } } },
        { "products",
            { { "available", true }, { "total_in_qb", items.size() }, { "items", items } } },
        { "orders_to_export",
            { { "available", true }, { "total_pending", queued.size() },
                { "already_exported", _records.count(scopeOf(companyId, "orders"), exported) },
                { "items", orders } } } });
}

// Runs the named operations in the order given, each filling its own section of the result. A name
// that is not listed here is passed over without an error, and naming an operation twice leaves
// the counts of the second run. Importing customers before payments matters here as in syncAll.
Response QuickBooksSync::execute(std::int64_t companyId, const Json &body)
{
    Json result = Json::object();
    for (const Json &operation : body.value("operations", Json::array())) {
        const std::string name = operation.get<std::string>();
        if (name == "import_customers") {
            // Unlike runLinked this goes one way only. It also hands over customers whose name a
            // local client already has, which importLinked then links instead of copying.
            Counts counts;
            for (const Json &customer : _books.all(companyId, QuickBooksBooks::kCustomers)) {
                if (!customer.value("local_client_id", Json()).is_null())
                    continue;
                tally(companyId, counts,
                    Json { { "sync_type", "customer" }, { "direction", "import" },
                        { "data", { { "name", textOf(customer, "display_name") } } } },
                    importLinked(companyId, kCustomerLink, customer));
            }
            result["customers"] = counts.toJson();
        } else if (name == "import_payments") {
            result["payments"] = importPayments(companyId);
        } else if (name == "sync_products") {
            result["products"] = runLinked(companyId, kProductLink);
        } else if (name == "export_orders") {
            std::vector<std::int64_t> ids = orderIdsIn(body, "order_ids");
            // Leaving the ids out means the whole queue, while an empty list means no orders.
            if (!body.contains("order_ids"))
                for (const Json &order : queuedOrders(companyId))
                    ids.push_back(recordId(order));
            result["orders"] = exportOrders(companyId, ids);
        }
    }
    _books.markSynced(companyId);
    return Response::ok(result);
}

// Exports just the orders named in the body; without any ids it exports none, unlike execute. The
// extra "exported" member repeats the created count, which covers all successes because
// exportOrder reports them as Created.
Response QuickBooksSync::bulkExport(std::int64_t companyId, const Json &body)
{
    const Json counts = exportOrders(companyId, orderIdsIn(body, "order_ids"));
    Response response = Response::ok(counts);
    response.body["data"]["exported"] = counts["created"];
    return response;
}

// Repeats a failed sync from what its log entry holds: the type and the direction choose the step,
// and the stored id leads to the record. The record is read afresh, so a correction made since the
// failure takes effect. The same entry is then changed instead of a new one being added, so a
// success also lowers the failed count in summary.
Response QuickBooksSync::retry(std::int64_t companyId, std::int64_t logId)
{
    const auto log = _books.find(companyId, kSyncLogs, logId);
    if (!log)
        throw ApiError::notFound();
    if (textOf(*log, "status") != "failed")
        throw ApiError(422, "not_failed", "Only a failed sync can be tried again.");
    const std::string type = textOf(*log, "sync_type");
    const bool exporting = textOf(*log, "direction") == "export";
    const auto localId = idOf(*log, "local_id");
    const auto pretendId = idOf(*log, "quickbooks_id");
    // Both lookups give nothing when the log holds no such id or the record has been deleted. The
    // outcome then stays empty and is turned into a failure below.
    const auto localRecord = [&](const char *collection) {
        return localId ? _records.find(scopeOf(companyId, collection), *localId) : std::nullopt;
    };
    const auto pretendRecord = [&](const char *kind) {
        return pretendId ? _books.find(companyId, kind, *pretendId) : std::nullopt;
    };
    std::optional<Outcome> outcome;
    const LinkKind *link = type == "customer" ? &kCustomerLink
        : type == "product"                   ? &kProductLink
                                              : nullptr;
    // An export starts from the local record and an import from the pretend one, which matches the
    // id that tally stored for a failure in that direction.
    if (link && exporting) {
        if (const auto local = localRecord(link->local))
            outcome = exportLinked(companyId, *link, *local);
    } else if (link) {
        if (const auto pretend = pretendRecord(link->pretend))
            outcome = importLinked(companyId, *link, *pretend);
    } else if (type == "order") {
        if (const auto order = localRecord("orders"))
            outcome = exportOrder(companyId, *order);
    } else if (type == "payment") {
        if (const auto payment = pretendRecord(QuickBooksBooks::kPayments))
            outcome = importPayment(companyId, *payment);
    }
    if (!outcome)
        outcome = failedOutcome("The record of this sync no longer exists.");
    // Skipped counts as a success as well: the record got across in some other way since the
    // failure, so nothing is left to repair.
    const bool success = outcome->result != Result::Failed;
    Json changes { { "status", success ? "success" : "failed" },
        { "error_message", success ? Json(nullptr) : Json(outcome->message) },
        { "retried_at", nowText() } };
    // A null id is not written, so the id of a failed import stays in the log for the next
    // attempt.
    if (!outcome->quickbooksId.is_null())
        changes["quickbooks_id"] = outcome->quickbooksId;
    const Json updated = _books.change(companyId, kSyncLogs, logId, changes);
    // Answered, not thrown: a throw would take back the log of the failure with the request.
    if (!success)
        return ApiError(422, "sync_failed", outcome->message).toResponse();
    return Response::ok(updated);
}

// Checks one order and exports it. What rules the order out beforehand is thrown, since nothing
// has been written by then. A refusal by the books is returned as a value, so that the log entry
// and the order's new status are kept.
std::optional<ApiError> QuickBooksSync::exportOneOrder(
    std::int64_t companyId, std::int64_t orderId, bool retrying)
{
    const Json order = requireRecord(_records, scopeOf(companyId, "orders"), orderId);
    const std::string status = textOf(order, "quickbooks_status");
    if (textOf(order, "status") == "cancelled")
        throw ApiError(422, "not_exportable", "A cancelled order is not sent to QuickBooks.");
    if (status == "exported")
        throw ApiError(422, "already_exported", "This order is in QuickBooks already.");
    if (status == "disabled")
        throw ApiError(422, "not_exportable", "This order is left out of QuickBooks.");
    // The retry path accepts only orders that have failed, while the plain path takes these and
    // the ones never sent.
    if (retrying && status != "needs_attention")
        throw ApiError(422, "not_failed", "Only an order whose export failed can be tried again.");
    // The export runs while the arguments are evaluated, so the order has its new status before
    // the log entry is written.
    return loggedExport(companyId, "order", order, exportOrder(companyId, order));
}

// Logs a single export and turns a failed outcome into the error to answer with; an empty result
// means success. The counts are needed only to call tally and are dropped afterwards.
std::optional<ApiError> QuickBooksSync::loggedExport(
    std::int64_t companyId, const char *syncType, const Json &record, const Outcome &outcome)
{
    Counts counts;
    tally(companyId, counts,
        Json { { "sync_type", syncType }, { "direction", "export" },
            { "data", { { "name", documentNumberOf(record) } } } },
        outcome);
    if (outcome.result == Result::Failed)
        return ApiError(422, "sync_failed", outcome.message);
    return std::nullopt;
}

// Sends one invoice and keeps its sync status in step with the outcome. "synced" blocks another
// export, while "failed" leaves the way open for a new attempt.
std::optional<ApiError> QuickBooksSync::exportOneInvoice(
    std::int64_t companyId, std::int64_t invoiceId)
{
    const RecordScope invoices = scopeOf(companyId, "invoices");
    const Json invoice = requireRecord(_records, invoices, invoiceId);
    if (textOf(invoice, "quickbooks_sync_status") == "synced")
        throw ApiError(422, "already_exported", "This invoice is in QuickBooks already.");
    Outcome outcome
        = exportDocument(companyId, QuickBooksBooks::kInvoices, "local_invoice_id", invoice);
    // An invoice sent before and marked failed since is the same pretend invoice again.
    if (outcome.result == Result::Skipped) {
        // A skipped outcome has no pretend id and would not be logged. Turning it into Updated
        // with the id of the existing invoice lets the attempt reach the log and the id reach the
        // local record.
        if (const auto kept = _books.findBy(companyId, QuickBooksBooks::kInvoices,
                "local_invoice_id", std::to_string(invoiceId)))
            outcome = { Result::Updated, {}, pretendIdText(invoice), pretendIdText(*kept) };
    }
    if (auto refused = loggedExport(companyId, "invoice", invoice, outcome)) {
        // Returned after the update, not thrown, so that the failed status and the log entry both
        // remain.
        _records.update(invoices, invoiceId, Json { { "quickbooks_sync_status", "failed" } });
        return refused;
    }
    _records.update(invoices, invoiceId,
        Json { { "quickbooks_invoice_id", outcome.quickbooksId },
            { "quickbooks_sync_status", "synced" }, { "quickbooks_last_synced_at", nowText() } });
    return std::nullopt;
}

// Sends one payment. Its state is judged by the link in the books and not by a field of the
// payment, so an imported payment, which importPayment linked in the same way, is refused too. A
// failed attempt is visible in the log only; the payment itself is not marked.
std::optional<ApiError> QuickBooksSync::exportOnePayment(
    std::int64_t companyId, std::int64_t paymentId)
{
    const RecordScope payments = scopeOf(companyId, "payments");
    const Json payment = requireRecord(_records, payments, paymentId);
    if (_books.findBy(
            companyId, QuickBooksBooks::kPayments, "local_payment_id", std::to_string(paymentId)))
        throw ApiError(422, "already_exported", "This payment is in QuickBooks already.");
    const Outcome outcome
        = exportDocument(companyId, QuickBooksBooks::kPayments, "local_payment_id", payment);
    if (auto refused = loggedExport(companyId, "payment", payment, outcome))
        return refused;
    _records.update(payments, paymentId,
        Json { { "quickbooks_payment_id", outcome.quickbooksId },
            { "quickbooks_synced_at", nowText() } });
    return std::nullopt;
}

std::optional<ApiError> QuickBooksSync::exportOneEstimate(
    std::int64_t companyId, std::int64_t estimateId)
{
    const RecordScope estimates = scopeOf(companyId, "project-estimates");
    const Json estimate = requireRecord(_records, estimates, estimateId);
    // Quotes and project estimates both end up as pretend estimates. syncProject links quotes
    // under a key of their own, so quote 5 and project estimate 5 do not block each other.
    const char *const linkKey = "local_project_estimate_id";
    if (_books.findBy(companyId, QuickBooksBooks::kEstimates, linkKey, std::to_string(estimateId)))
        throw ApiError(422, "already_exported", "This estimate is in QuickBooks already.");
    const Outcome outcome
        = exportDocument(companyId, QuickBooksBooks::kEstimates, linkKey, estimate);
    if (auto refused = loggedExport(companyId, "estimate", estimate, outcome))
        return refused;
    // The pretend id is kept one level down, in a mapping object, unlike the flat fields of
    // invoices and payments.
    _records.update(estimates, estimateId,
        Json { { "quick_books_mapping",
            { { "quickbooks_estimate_id", outcome.quickbooksId },
                { "last_synced_at", nowText() } } } });
    return std::nullopt;
}

// Exports a single client the way a full customer sync would, but imports nothing and leaves the
// books' sync time alone.
Response QuickBooksSync::syncClient(std::int64_t companyId, std::int64_t clientId)
{
    const Json client = requireRecord(_records, scopeOf(companyId, "clients"), clientId);
    Counts counts;
    Outcome outcome = exportLinked(companyId, kCustomerLink, client);
    tally(companyId, counts,
        Json { { "sync_type", "customer" }, { "direction", "export" },
            { "data", { { "name", textOf(client, "name") } } } },
        outcome);
    if (outcome.result == Result::Failed)
        return ApiError(422, "sync_failed", outcome.message).toResponse();
    Json answer = counts.toJson();
    // exportLinked gives the pretend id with each result other than a failure, so a client that
    // needed no change is answered with its customer id as well.
    answer["quickbooks_customer_id"] = outcome.quickbooksId;
    return Response::ok(answer);
}

Response QuickBooksSync::syncProject(
    std::int64_t companyId, std::int64_t projectId, const Json &body)
{
    // Called only for its check: an id that is no project of this company ends the request before
    // anything is exported.
    requireRecord(_records, scopeOf(companyId, "projects"), projectId);
    const std::string entity = textOf(body, "entity");
    const std::string project = std::to_string(projectId);
    Counts counts;
    // The shared loop of the branches below: it exports the project's records of one collection
    // and logs each under the given sync type. The project id is compared as text.
    const auto each = [&](const char *collection, const char *syncType, auto exporting) {
        for (const Json &record :
            recordsWhere(_records, scopeOf(companyId, collection), "project_id", project)) {
            tally(companyId, counts,
                Json { { "sync_type", syncType }, { "direction", "export" },
                    { "data", { { "name", documentNumberOf(record) } } } },
                exporting(record));
        }
    };
    if (entity == "quotes") {
        each("quotes", "estimate", [&](const Json &quote) {
            return exportDocument(companyId, QuickBooksBooks::kEstimates, "local_quote_id", quote);
        });
    } else if (entity == "orders") {
        // Orders go through exportOrder and not straight to exportDocument, so that their status
        // and their place in the queue are kept up to date.
        each("orders", "order", [&](const Json &order) { return exportOrder(companyId, order); });
    } else if (entity == "invoices") {
        each("invoices", "invoice", [&](const Json &invoice) {
            return exportDocument(
                companyId, QuickBooksBooks::kInvoices, "local_invoice_id", invoice);
        });
    } else {
        // Any other entity, an empty one included, means payments. They are reached through the
        // project's invoices, by the invoice id each payment carries, so a payment without an
        // invoice is not found here.
        for (const Json &invoice :
            recordsWhere(_records, scopeOf(companyId, "invoices"), "project_id", project)) {
            for (const Json &payment : recordsWhere(_records, scopeOf(companyId, "payments"),
                     "invoice_id", pretendIdText(invoice).get<std::string>())) {
                tally(companyId, counts,
                    Json { { "sync_type", "payment" }, { "direction", "export" },
                        { "data", { { "name", documentNumberOf(payment) } } } },
                    exportDocument(
                        companyId, QuickBooksBooks::kPayments, "local_payment_id", payment));
            }
        }
    }
    return Response::ok(counts.asSection());
}

// Answers one page of the log, newest first. Filters and paging are all checked before anything is
// read, so a request with several wrong values gets all of them named at once.
Response QuickBooksSync::history(std::int64_t companyId, const Request &request)
{
    ListQuery query;
    query.newestFirst = true;
    const std::vector<std::pair<QString, std::vector<std::string>>> filters {
        { u"sync_type"_s,
            { "invoice", "order", "customer", "product", "payment", "estimate", "vendor",
                "payment_method", "tax_rate" } },
        { u"direction"_s, { "export", "import" } },
        { u"status"_s, { "pending", "success", "failed" } }
    };
    FieldErrors errors;
    for (const auto &[key, words] : filters) {
        const std::string value = request.queryValue(key).toStdString();
        // A filter that is absent or empty is left out of the query, so it matches everything. A
        // filled one has to be one of the listed words.
        if (value.empty())
            continue;
        if (std::ranges::find(words, value) == words.end())
            errors.emplace_back(key.toStdString(), "This is not one of the offered values.");
        query.equals.emplace_back(key.toStdString(), value);
    }
    // The flags start as true because a missing value takes the default, page 1 or 20 per page,
    // without being parsed. Text that is no whole number sets its flag to false, which tells it
    // apart from a real 0.
    bool pageRead = true;
    bool perPageRead = true;
    const QString pageText = request.queryValue(u"page"_s);
    const QString perPageText = request.queryValue(u"per_page"_s);
    const std::int64_t page = pageText.isEmpty() ? 1 : pageText.toLongLong(&pageRead);
    const std::int64_t perPage = perPageText.isEmpty() ? 20 : perPageText.toLongLong(&perPageRead);
    if (!pageRead || page < 1)
        errors.emplace_back("page", "The page is a whole number from 1.");
    if (!perPageRead || perPage < 1 || perPage > 100)
        errors.emplace_back("per_page", "The page size is a whole number from 1 to 100.");
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
    query.limit = perPage;
    // Pages count from 1 and the offset from 0: page 3 with 20 entries per page starts at offset
    // 40.
    query.offset = (page - 1) * perPage;
    const Records::Page found = _records.list(scopeOf(companyId, kSyncLogs), query);
    // The division rounds up: 41 entries at 20 per page give (41 + 19) / 20 = 3 pages. An empty
    // log still has one page, so the current page is not beyond the last.
    return Response::ok(Json { { "data", found.items }, { "current_page", page },
        { "last_page", std::max<std::int64_t>(1, (found.total + perPage - 1) / perPage) },
        { "per_page", perPage }, { "total", found.total } });
}

// Counts log entries and not records. Skipped records were never logged, so a sync that found
// nothing to do leaves these numbers as they are.
Response QuickBooksSync::summary(std::int64_t companyId)
{
    const RecordScope logs = scopeOf(companyId, kSyncLogs);
    ListQuery successful;
    successful.equals = { { "status", "success" } };
    ListQuery failures;
    failures.equals = { { "status", "failed" } };
    const auto connection = _books.requireConnection(companyId);
    return Response::ok(Json { { "total_syncs", _records.count(logs, ListQuery {}) },
        { "successful_syncs", _records.count(logs, successful) },
        { "failed_syncs", _records.count(logs, failures) },
        { "last_synced_at", connection.value("last_synced_at", Json()) } });
}

Response QuickBooksSync::exportQueue(std::int64_t companyId)
{
    Json rows = Json::array();
    for (const Json &order : queuedOrders(companyId)) {
        // The page knows two states only: an order whose last export failed, and one still
        // waiting.
        const bool attention = textOf(order, "quickbooks_status") == "needs_attention";
        rows.push_back(Json { { "order_id", pretendIdText(order) },
            { "order_number", documentNumberOf(order) },
            { "client_name", clientNameOf(companyId, order) },
            { "total", roundedToCents(amountOf(order, "total")) },
            { "status", attention ? "failed" : "pending" },
            { "error_message", order.value("quickbooks_error", Json()) },
            { "created_at", order["created_at"] } });
    }
    return Response::ok(rows);
}

// Decided changes stay in the books with their new status, so they are filtered out here.
Response QuickBooksSync::pendingChanges(std::int64_t companyId)
{
    Json pending = Json::array();
    for (const Json &change : _books.all(companyId, QuickBooksBooks::kPendingChanges)) {
        if (textOf(change, "status") == "pending")
            pending.push_back(change);
    }
    return Response::ok(Json { { "pending_changes", pending } });
}

// The gate in front of approve and reject: a change can be decided once, and a second decision is
// refused instead of overwriting the first.
Json QuickBooksSync::requirePendingChange(std::int64_t companyId, std::int64_t changeId)
{
    const auto change = _books.find(companyId, QuickBooksBooks::kPendingChanges, changeId);
    if (!change)
        throw ApiError::notFound();
    if (textOf(*change, "status") != "pending")
        throw ApiError(422, "already_decided", "This change was approved or rejected already.");
    return *change;
}

// Writes the stored fields to the client. The reason for a failure is returned and not thrown,
// because approve wants to stop on it while approveAll carries on with the next change.
std::optional<std::string> QuickBooksSync::apply(std::int64_t companyId, const Json &change)
{
    const auto target = idOf(change, "target_id");
    if (!target || !_records.update(scopeOf(companyId, "clients"), *target, change["changes"]))
        return "The client this change is for no longer exists.";
    return std::nullopt;
}

Response QuickBooksSync::approve(std::int64_t companyId, std::int64_t changeId)
{
    const Json change = requirePendingChange(companyId, changeId);
    // The client is updated before the change is marked. If the client is gone, the change is not
    // marked as approved and stays pending.
    if (const auto reason = apply(companyId, change))
        throw ApiError(422, "not_applied", *reason);
    return Response::ok(_books.change(companyId, QuickBooksBooks::kPendingChanges, changeId,
        Json { { "status", "approved" }, { "decided_at", nowText() } }));
}

// The client keeps its values. importUpdates looks only at pending changes, so if the two sides
// still differ, the next run files the same difference again.
Response QuickBooksSync::reject(std::int64_t companyId, std::int64_t changeId)
{
    requirePendingChange(companyId, changeId);
    return Response::ok(_books.change(companyId, QuickBooksBooks::kPendingChanges, changeId,
        Json { { "status", "rejected" }, { "decided_at", nowText() } }));
}

Response QuickBooksSync::approveAll(std::int64_t companyId)
{
    int applied = 0;
    Json errors = Json::array();
    for (const Json &change : _books.all(companyId, QuickBooksBooks::kPendingChanges)) {
        if (textOf(change, "status") != "pending")
            continue;
        // A change that cannot be applied is reported by its id and stays pending, and the ones
        // after it are still tried.
        if (const auto reason = apply(companyId, change)) {
            errors.push_back(Json { { "id", change["id"] }, { "message", *reason } });
            continue;
        }
        _books.change(companyId, QuickBooksBooks::kPendingChanges, recordId(change),
            Json { { "status", "approved" }, { "decided_at", nowText() } });
        ++applied;
    }
    return Response::ok(
        Json { { "applied", applied }, { "failed", errors.size() }, { "errors", errors } });
}

} // namespace backend
