/*
 * Turns stored pretend records into the rows of a browse page. A table describes each entity, and
 * page() picks its entry, checks the query, then reads the entity's whole collection. Each record
 * is first converted to its camelCase row, with derived members such as the status, and search and
 * status filter look at that row rather than at the stored record. Matches are counted to the end,
 * while rows are kept just for the asked window.
 */
#include "backend/accounting/quickbooks_browse.h"

#include "backend/quotes/sales_support.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kBrowseDefaultLimit = 25;
constexpr std::int64_t kBrowseMaxLimit = 100;

// How a record of one kind reads on the browse pages: the collection, the stored keys that read
// under another name, the keys a search looks in, and the `status` values its tab filters by.
struct BrowseKind {
    const char *path;
    const char *collection;
    // Pairs of stored key and shown key. A key listed here skips the camelCase conversion.
    std::vector<std::pair<const char *, const char *>> renamed;
    // Keys of the converted row, not of the stored record: customers are searched by `name`, which
    // is stored as `display_name`.
    std::vector<const char *> searched;
    // Compared exactly, case included, so estimates take `Pending` but not `pending`. An empty
    // list, as for payments, refuses any status.
    std::vector<const char *> statuses;
};

// Built once and kept for the life of the program, so the references browseKindOf hands out stay
// valid.
const std::vector<BrowseKind> &browseKinds()
{
    static const std::vector<BrowseKind> kinds {
        { "customers", QuickBooksBooks::kCustomers,
            { { "display_name", "name" }, { "company_name", "company" } },
            { "name", "company", "email", "phone", "givenName", "familyName" },
            { "active", "inactive" } },
        { "invoices", QuickBooksBooks::kInvoices, { { "total", "totalAmount" } },
            { "docNumber", "customerName" }, { "open", "paid" } },
        { "estimates", QuickBooksBooks::kEstimates, { { "total", "totalAmount" } },
            { "docNumber", "customerName" }, { "Pending", "Accepted", "Closed", "Rejected" } },
        { "items", QuickBooksBooks::kItems, {}, { "name", "sku", "description" },
            { "active", "inactive" } },
        { "vendors", QuickBooksBooks::kVendors,
            { { "display_name", "name" }, { "company_name", "company" } },
            { "name", "company", "email", "acctNum" }, { "active", "inactive" } },
        { "payments", QuickBooksBooks::kPayments, { { "amount", "totalAmount" } },
            { "customerName", "paymentRefNum" }, {} },
    };
    return kinds;
}

const BrowseKind &browseKindOf(const QString &path)
{
    for (const BrowseKind &kind : browseKinds()) {
        if (path == QLatin1StringView(kind.path))
            return kind;
    }
    throw ApiError::notFound();
}

// Drops each underscore and raises the letter after it: `due_date` becomes `dueDate`. A digit
// after an underscore stays as it is, and a key already in camelCase passes unchanged.
std::string camelCaseOf(const std::string &key)
{
    std::string camel;
    bool upper = false;
    for (const char c : key) {
        if (c == '_') {
            upper = true;
            continue;
        }
        camel += upper && c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        upper = false;
    }
    return camel;
}

// The store's own members and the links to local records are no QuickBooks fields.
bool storeOnlyKey(const std::string &key)
{
    return key == "id" || key == "company_id" || key == "created_at" || key == "updated_at"
        || key == "deleted_at" || key.starts_with("local_");
}

// Converts the outer keys alone; nested objects and arrays are copied as stored, which is why the
// lines of a document are converted separately.
Json camelCaseRecord(
    const Json &stored, const std::vector<std::pair<const char *, const char *>> &renamed)
{
    Json row = Json::object();
    for (const auto &member : stored.items()) {
        const std::string &key = member.key();
        const Json &value = member.value();
        if (storeOnlyKey(key))
            continue;
        const auto rename
            = std::ranges::find_if(renamed, [&](const auto &pair) { return key == pair.first; });
        row[rename == renamed.end() ? camelCaseOf(key) : std::string(rename->second)] = value;
    }
    return row;
}

// A line of an invoice or estimate as the detail sheet lists it.
Json browseLineOf(const Json &line)
{
    // With `unit_price` turning into `unitPrice`, these names are the ones the invoice import
    // reads back. A line that is no object goes through untouched.
    return line.is_object()
        ? camelCaseRecord(line, { { "item", "itemName" }, { "quantity", "qty" } })
        : line;
}

Json browseRowOf(const BrowseKind &kind, const Json &stored)
{
    // The id is set here as text because camelCaseRecord leaves out the store's own `id`, so the
    // update below cannot overwrite it.
    Json row { { "id", std::to_string(recordId(stored)) } };
    row.update(camelCaseRecord(stored, kind.renamed));
    // A record with its own QuickBooks times keeps them; the store's timestamps fill in for the
    // others.
    if (!row.contains("createTime"))
        row["createTime"] = stored.value("created_at", Json());
    if (!row.contains("lastUpdatedTime"))
        row["lastUpdatedTime"] = stored.value("updated_at", Json());
    const std::string path = kind.path;
    if (path == "customers" || path == "items" || path == "vendors") {
        // Records the sync made carry no flag: QuickBooks makes them active.
        row["active"] = !stored.contains("active") || flagOf(stored, "active");
    }
    if (path == "invoices" || path == "estimates") {
        // Replaces the `lines` that camelCaseRecord copied with their stored keys.
        Json lines = Json::array();
        for (const Json &line : stored.value("lines", Json::array()))
            lines.push_back(browseLineOf(line));
        row["lines"] = lines;
        // The import of an invoice sends its lines back under this name.
        row["lineItems"] = lines;
        row["lineCount"] = lines.size();
    }
    // Derived from the balance, over any stored status: a balance of 0.01 reads `Open`, one of 0
    // reads `Paid`.
    if (path == "invoices")
        row["status"] = amountOf(stored, "balance") > 0 ? "Open" : "Paid";
    // Uses the tab's own spelling, so the `Pending` filter finds estimates stored without a
    // status.
    if (path == "estimates" && textOf(stored, "status").empty())
        row["status"] = "Pending";
    return row;
}

// Needs the row from browseRowOf, which sets `active` and the invoice status. The lowercase pairs
// are two-way tests: `open` takes whatever is not `Paid`, and `inactive` whatever is not flagged
// active. Other values must equal the row's status.
bool rowInStatus(const Json &row, const std::string &status)
{
    if (status == "active" || status == "inactive")
        return flagOf(row, "active") == (status == "active");
    if (status == "open" || status == "paid")
        return (textOf(row, "status") == "Paid") == (status == "paid");
    return textOf(row, "status") == status;
}

// One searched key is enough, and part of it will do: `acm` finds `Acme`.
bool rowMatches(const BrowseKind &kind, const Json &row, const QString &search)
{
    return std::ranges::any_of(kind.searched, [&](const char *key) {
        return QString::fromStdString(textOf(row, key)).contains(search, Qt::CaseInsensitive);
    });
}

// A whole number of the query, `fallback` when not given; 422 on the key when it is no number
// within [min, max].
std::int64_t browseQueryNumber(const Request &request, const char *key, std::int64_t fallback,
    std::int64_t min, std::int64_t max, FieldErrors &errors)
{
    const QString given = request.queryValue(QString::fromLatin1(key)).trimmed();
    if (given.isEmpty())
        return fallback;
    bool number = false;
    const std::int64_t value = given.toLongLong(&number);
    // Text that is no number, or too large for 64 bits, fails the conversion and is reported like
    // a value out of range: a limit of 0 or 101 is refused, not clamped.
    if (!number || value < min || value > max) {
        errors.emplace_back(key,
            "This must be a whole number from " + std::to_string(min)
                + (max == std::numeric_limits<std::int64_t>::max()
                        ? " up."
                        : " to " + std::to_string(max) + "."));
        // The fallback lets the caller go on to check the other query values, so their errors are
        // answered together; the caller throws before the value is used.
        return fallback;
    }
    return value;
}

} // namespace

Response QuickBooksBrowse::page(
    std::int64_t companyId, const QString &entity, const Request &request)
{
    const BrowseKind &kind = browseKindOf(entity);
    FieldErrors errors;
    const std::int64_t limit
        = browseQueryNumber(request, "limit", kBrowseDefaultLimit, 1, kBrowseMaxLimit, errors);
    const std::int64_t offset = browseQueryNumber(
        request, "offset", 1, 1, std::numeric_limits<std::int64_t>::max(), errors);
    const QString search = request.queryValue(u"search"_s).trimmed();
    const std::string status = request.queryValue(u"status"_s).trimmed().toStdString();
    // Checked against the entity's own list, so rowInStatus can rely on the status fitting the
    // kind.
    if (!status.empty() && std::ranges::find(kind.statuses, status) == kind.statuses.end())
        errors.emplace_back("status", "This tab does not filter by this status.");
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));

    // A customer's link reads with its client's name, while the client is there.
    const RecordScope clients = scopeOf(companyId, "clients");
    Json rows = Json::array();
    std::int64_t total = 0;
    for (const Json &stored : _books.all(companyId, kind.collection)) {
        Json row = browseRowOf(kind, stored);
        if ((!status.empty() && !rowInStatus(row, status))
            || (!search.isEmpty() && !rowMatches(kind, row, search)))
            continue;
        // Counted before the window is applied, so `total` covers the matches on all pages. With
        // offset 26 and limit 25, matches 1 to 25 are skipped, 26 to 50 become rows, and later
        // ones just raise the total.
        ++total;
        if (total < offset || std::int64_t(rows.size()) >= limit)
            continue;
        if (std::string(kind.path) == "customers") {
            // Read from the stored record, because the `local_` keys are left out of the row.
            // Coming after the window check, the client lookup runs just for rows that are
            // returned.
            const auto client = idOf(stored, "local_client_id");
            if (const auto found = client ? _records.find(clients, *client) : std::nullopt) {
                row["linkedClientId"] = std::to_string(*client);
                row["clientName"] = (*found).value("name", Json());
            }
        }
        rows.push_back(std::move(row));
    }
    return Response::ok(Json { { "data", std::move(rows) },
        { "meta", { { "total", total }, { "limit", limit }, { "offset", offset } } } });
}

} // namespace backend
