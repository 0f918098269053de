/*
 * Answers one search text with the matching records of several kinds. A table describes each kind,
 * and a single loop runs over it: it checks the member's right, lists the company's records, tests
 * the kind's fields and turns hits into items through the kind's own function. Each kind adds its
 * items and its count to the result, and the counts and their sum go into `meta` last.
 */
#include "backend/reports/global_search.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kDefaultLimit = 5;
constexpr std::int64_t kMaxLimit = 50;
// A shorter query lists no records at all and gets the usual answer with empty arrays and zero
// counts.
constexpr int kMinQueryLength = 2;

// An empty text becomes null in the answer. Titles are read with textOf directly instead, so they
// stay strings even when empty.
Json text(const Json &record, const char *key)
{
    const std::string value = textOf(record, key);
    return value.empty() ? Json() : Json(value);
}

// One kind of record the search looks through: where, which texts, how a hit reads, and the
// right its list asks for.
struct Kind {
    // `collection` is where the records are listed from, while `resultKey` names the kind's entry
    // both in the result and in the counts.
    const char *collection;
    const char *resultKey;
    std::vector<const char *> searched;
    Json (*item)(const Json &record);
    const char *right;
};

// The id is read straight from the const record, where operator[] cannot add a missing key, so
// every record turned into an item must have one.
Json clientItem(const Json &c)
{
    return Json { { "id", c["id"] }, { "type", "client" }, { "title", textOf(c, "name") },
        { "subtitle", text(c, "email") }, { "email", text(c, "email") },
        { "phone", text(c, "phone") }, { "address", text(c, "address") } };
}

Json accountItem(const Json &a)
{
    return Json { { "id", a["id"] }, { "type", "account" }, { "title", textOf(a, "name") },
        { "subtitle", text(a, "email") }, { "email", text(a, "email") },
        { "phone", text(a, "phone") } };
}

Json projectItem(const Json &p)
{
    return Json { { "id", p["id"] }, { "type", "project" }, { "title", textOf(p, "title") },
        { "subtitle", text(p, "code") }, { "deadline", text(p, "deadline") },
        { "address", text(p, "address") } };
}

Json quoteItem(const Json &q)
{
    return Json { { "id", q["id"] }, { "type", "quote" }, { "title", textOf(q, "number") },
        { "subtitle", text(q, "name") }, { "extra", text(q, "status") },
        { "amount", amountOf(q, "total") }, { "currency", text(q, "currency") },
        { "date", text(q, "created_at") } };
}

Json orderItem(const Json &o)
{
    return Json { { "id", o["id"] }, { "type", "order" }, { "title", textOf(o, "number") },
        { "subtitle", text(o, "name") }, { "amount", amountOf(o, "total") },
        { "currency", text(o, "currency") }, { "paymentStatus", text(o, "payment_status") },
        { "date", text(o, "created_at") } };
}

// Unlike quotes and orders, which show the day they were created, an invoice shows its issue date.
Json invoiceItem(const Json &i)
{
    return Json { { "id", i["id"] }, { "type", "invoice" },
        { "title", textOf(i, "invoice_number") }, { "subtitle", text(i, "client_name") },
        { "extra", text(i, "status") }, { "amount", amountOf(i, "total") },
        { "currency", text(i, "currency") }, { "date", text(i, "issue_date") } };
}

const std::vector<Kind> &kinds()
{
    // Built once, on the first call, and shared by later searches. Some searched fields do not
    // appear in the item, so a hit on `company_name` or `po_number` may show no text that holds
    // the query. Accounts ask for the same right as clients, so a member without it finds neither.
    static const std::vector<Kind> all = { { "clients", "clients",
                                               { "name", "email", "phone", "company_name" },
                                               clientItem, "crm.view_clients" },
        { "projects", "projects", { "title", "code", "address" }, projectItem, "projects.view" },
        { "quotes", "quotes", { "number", "name" }, quoteItem, "crm.view_quotes" },
        { "orders", "orders", { "number", "name", "po_number" }, orderItem, "orders.view" },
        { "invoices", "invoices", { "invoice_number", "client_name", "po_number" }, invoiceItem,
            "invoices.view" },
        { "accounts", "accounts", { "name", "email", "phone" }, accountItem, "crm.view_clients" } };
    return all;
}

} // namespace

Response GlobalSearch::search(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const QString query = request.queryValue(u"q"_s).trimmed().left(200);
    bool ok = false;
    std::int64_t limit = request.queryValue(u"limit"_s).toLongLong(&ok);
    // A limit that is no number falls back to 5; a number is pulled into range, so 0 becomes 1 and
    // 500 becomes 50.
    limit = ok ? std::clamp<std::int64_t>(limit, 1, kMaxLimit) : kDefaultLimit;

    Json result = Json::object();
    Json counts = Json::object();
    std::int64_t total = 0;
    for (const Kind &kind : kinds()) {
        Json items = Json::array();
        std::int64_t found = 0;
        // A member finds only what the lists open to them hold: no client's phone or e-mail
        // for whom the clients are locked.
        if (query.size() >= kMinQueryLength && holds(session, kind.right)) {
            ListQuery all;
            // The item limit is not used here, because the hits beyond it still have to be
            // counted.
            all.limit = 100000;
            all.holding = query.toStdString();
            for (const Json &record :
                _records.list(scopeOf(companyId, kind.collection), all).items) {
                // Whatever the listing lets through, a record is a hit only when one of its kind's
                // searched fields contains the query, in any letter case.
                const bool hit
                    = std::any_of(kind.searched.begin(), kind.searched.end(), [&](const char *key) {
                          return QString::fromStdString(textOf(record, key))
                              .contains(query, Qt::CaseInsensitive);
                      });
                if (!hit)
                    continue;
                // Counting goes on after the items are full: 12 hits with a limit of 5 give 5
                // items and a count of 12.
                if (++found <= limit)
                    items.push_back(kind.item(record));
            }
        }
        // Written for a skipped kind too, so the answer has the same keys whatever the member's
        // rights.
        result[kind.resultKey] = std::move(items);
        counts[kind.resultKey] = found;
        total += found;
    }
    // These two kinds are not searched; their entries are always empty and add nothing to the
    // total.
    result["activities"] = Json::array();
    result["facilities"] = Json::array();
    counts["activities"] = 0;
    counts["facilities"] = 0;
    // `counts` is copied here, so all its entries must be set before this point.
    result["meta"]
        = Json { { "query", query.toStdString() }, { "total", total }, { "counts", counts } };
    return Response::ok(std::move(result));
}

} // namespace backend
