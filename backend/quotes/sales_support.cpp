/*
 * Reads loosely typed JSON records and turns them into the amounts, dates, numbers and pages that
 * quotes, orders and billing answer with. The small field readers come first: they give a default
 * or an empty optional instead of throwing when a field is absent or of another type, and the
 * calculations below rest on that. Look-ups go through Records with a scope that carries the
 * company id, while document numbers and user details are read by SQL. Input that must be refused
 * leaves as an ApiError exception, so callers go on only with accepted data.
 */
#include "backend/quotes/sales_support.h"

#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/references.h"
#include "backend/server/session.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Bounds what recordsWhere asks for in its single query; it does not go on to a further page.
constexpr std::int64_t kMaxRecordsRead = 1000;

} // namespace

// Text is trimmed and must then be a number as a whole: " 12.50 " gives 12.5, while "12 pcs" and
// "" give nothing. Null, booleans and a value that is no object also give nothing. The sign is
// kept, so a caller that needs zero or more has to check for it.
std::optional<double> numberOf(const Json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    double value = 0;
    bool ok = found->is_number();
    if (ok)
        value = found->get<double>();
    else if (found->is_string())
        value = QString::fromStdString(found->get<std::string>()).trimmed().toDouble(&ok);
    // NaN and the infinities fail the comparison too.
    if (ok && std::abs(value) < kMaxAmount)
        return value;
    return std::nullopt;
}

// Stricter than numberOf: numeric text is refused and so is a negative. NaN fails the first
// comparison.
bool isAmount(const Json &value)
{
    return value.is_number() && value.get<double>() >= 0 && value.get<double>() < kMaxAmount;
}

void requireLineQuantities(const Json &body)
{
    static constexpr const char *key = "line_items";
    const auto lines = body.find(key);
    if (lines == body.end() || !lines->is_array())
        return;
    // Errors are gathered over all lines before anything is thrown, so one reply names each bad
    // quantity.
    FieldErrors errors;
    for (std::size_t index = 0; index < lines->size(); ++index) {
        const Json &line = (*lines)[index];
        const std::string at = std::string(key) + '.' + std::to_string(index) + '.';
        for (const char *quantity : { "qty", "quantity" }) {
            // The object test has to come first, because value() throws on JSON that is no object.
            // An absent key reads as null here and is passed over in the same way.
            if (!line.is_object() || line.value(quantity, Json()).is_null())
                continue;
            // The fallback of -1 sends unreadable values down the same path as negatives: "abc"
            // becomes -1 and is refused, while 0 passes.
            if (numberOf(line, quantity).value_or(-1) < 0)
                errors.emplace_back(at + quantity, "A quantity must be a number of zero or more.");
        }
        // `quantity` is the older name of `qty`: a line is priced and read by one of them, so
        // two that differ would print one quantity and charge the other.
        const auto qty = line.is_object() ? numberOf(line, "qty") : std::nullopt;
        // Both names are compared as numbers, so qty 2 beside quantity "2.0" agrees. A name that
        // is null or unreadable takes no part in the comparison.
        const auto older = line.is_object() ? numberOf(line, "quantity") : std::nullopt;
        if (qty && older && *qty != *older)
            errors.emplace_back(at + "quantity",
                "Give the quantity once, as qty: quantity is its older name and says otherwise.");
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

// Unreadable text and values at or beyond the limit count as zero too. Use numberOf where a
// missing amount must be told from a real zero.
double amountOf(const Json &object, const char *key)
{
    return numberOf(object, key).value_or(0.0);
}

std::optional<std::int64_t> idOf(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found == object.end() ? std::nullopt : referencedId(*found);
}

// Only for records that carry `id` as decimal text: a missing key is not checked for, and a JSON
// number or text that does not start with a number throws.
std::int64_t recordId(const Json &record)
{
    return std::stoll(record["id"].get<std::string>());
}

// The type is tested before get, which would throw on a number or null.
std::string textOf(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string currencyOf(const Json &document)
{
    const std::string written = textOf(document, "currency");
    return written.empty() ? "USD" : written;
}

Json textOrNull(const Json &object, const char *key)
{
    const std::string text = textOf(object, key);
    return text.empty() ? Json(nullptr) : Json(text);
}

// Strict on type: 1 and the text "true" both count as false.
bool flagOf(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

std::string todayText()
{
    return clockNow().toLocalTime().date().toString(Qt::ISODate).toStdString();
}

// Only the first ten characters are judged, so "2026-03-01T09:30:00Z" passes, while "2026-02-30"
// fails because there is no such day.
bool isDateText(const std::string &text)
{
    return text.size() >= 10
        && QDate::fromString(QString::fromStdString(text.substr(0, 10)), Qt::ISODate).isValid();
}

RecordScope scopeOf(std::int64_t companyId, const char *name)
{
    return RecordScope { companyId, name, std::nullopt };
}

Json requireRecord(Records &records, const RecordScope &scope, std::int64_t id)
{
    auto record = records.find(scope, id);
    if (!record)
        throw ApiError::notFound();
    return std::move(*record);
}

// Works on its own copy of the quote and stores nothing. When the account is not found, the copy
// saved in the quote stays in place.
Json withQuoteRelations(Records &records, std::int64_t companyId, Json quote)
{
    // Whatever copy of the account the quote was saved with, it shows and prints the account.
    if (const auto accountId = idOf(quote, "bill_to_account_id")) {
        if (auto account = records.find(scopeOf(companyId, "accounts"), *accountId))
            quote["bill_to_account"] = std::move(*account);
    }
    const auto projectId = idOf(quote, "project_id");
    auto project = projectId ? records.find(scopeOf(companyId, "projects"), *projectId)
                             : std::optional<Json>();
    // Without a project the quote's own `project` field is left as it came. With one, `client` is
    // set in either case, to null if no client is found.
    if (!project)
        return quote;
    const auto clientId = idOf(*project, "client_id");
    (*project)["client"] = clientId
        ? records.find(scopeOf(companyId, "clients"), *clientId).value_or(Json())
        : Json();
    quote["project"] = std::move(*project);
    return quote;
}

// Each look-up depends on the one before: invoice to project, project to stage. A break in the
// chain leaves the later values null, yet the three keys are always set, so readers can count on
// them.
Json withInvoiceProject(Records &records, std::int64_t companyId, Json invoice)
{
    const auto projectId = idOf(invoice, "project_id");
    const auto project = projectId ? records.find(scopeOf(companyId, "projects"), *projectId)
                                   : std::optional<Json>();
    const auto stageId = project ? idOf(*project, "kanban_stage_id") : std::nullopt;
    const auto stage
        = stageId ? records.find(scopeOf(companyId, "kanban-stages"), *stageId) : std::nullopt;
    invoice["project_name"] = project ? textOrNull(*project, "title") : Json();
    invoice["project_code"] = project ? textOrNull(*project, "code") : Json();
    invoice["project_kanban_stage"] = stage ? *stage : Json();
    return invoice;
}

std::vector<Json> recordsWhere(
    Records &records, const RecordScope &scope, const char *key, const std::string &value)
{
    ListQuery query;
    query.equals.emplace_back(key, value);
    query.limit = kMaxRecordsRead;
    query.counted = false;
    return records.list(scope, query).items;
}

// A payment of 100 with 30.25 refunded counts 69.75. Any status other than the two tested here
// counts, a missing one included.
double netAmount(const Json &payment)
{
    const std::string status = textOf(payment, "status");
    if (status == "pending" || status == "failed")
        return 0.0;
    return roundedToCents(amountOf(payment, "amount") - amountOf(payment, "refunded_amount"));
}

// An empty sort, or "-" alone, names no field and leaves the order untouched.
void sortByField(std::vector<Json> &records, const QString &sort)
{
    const bool descending = sort.startsWith(u'-');
    const std::string field = toStd(descending ? sort.mid(1) : sort);
    if (field.empty())
        return;
    const auto valueOf = [&field](const Json &record) {
        const auto found = record.find(field);
        return found == record.end() ? Json() : *found;
    };
    std::stable_sort(records.begin(), records.end(), [&](const Json &a, const Json &b) {
        const Json left = valueOf(a);
        const Json right = valueOf(b);
        // Decided before the direction is looked at, so records without the field come last in
        // descending order too. Two nulls compare as equal, which the sort needs to stay
        // consistent.
        if (left.is_null() || right.is_null())
            return !left.is_null() && right.is_null();
        // Descending swaps the operands rather than negating the result: equal values must give
        // false both ways, or the comparison would be no valid ordering.
        if (left.is_number() && right.is_number())
            return descending ? right.get<double>() < left.get<double>()
                              : left.get<double>() < right.get<double>();
        const std::string l = left.is_string() ? left.get<std::string>() : left.dump();
        const std::string r = right.is_string() ? right.get<std::string>() : right.dump();
        return descending ? r < l : l < r;
    });
}

// ISO dates sort as text in calendar order, so a plain string comparison is enough once isDateText
// has passed. An invoice due on `today` itself is not overdue yet.
bool isOverdueInvoice(const Json &invoice, const std::string &today)
{
    const std::string status = textOf(invoice, "status");
    const std::string due = textOf(invoice, "due_date");
    return (status == "sent" || status == "partially_paid" || status == "overdue")
        && amountOf(invoice, "balance_due") > 0 && isDateText(due) && due.substr(0, 10) < today;
}

// An amount of zero counts as not given. With no amount, a total of 1250 at 30 percent asks for
// 375; with neither, the result is 0.
double requiredDeposit(const Json &record)
{
    if (const double amount = amountOf(record, "deposit_amount"); amount > 0)
        return roundedToCents(amount);
    // As a quote takes its deposit by its percentage: a share of all it charges.
    return roundedToCents(
        amountOf(record, "total") * amountOf(record, "deposit_percentage") / 100.0);
}

std::string userName(Database &db, std::int64_t userId)
{
    auto read = db.prepare("SELECT json_extract(profile, '$.name') FROM users WHERE id = ?");
    read.bind(1, userId);
    std::string name;
    // A user without a name in the profile still gives a row, with NULL in it, so both the row and
    // the column are tested.
    if (read.step() && !read.isNull(0))
        name = read.text(0).toStdString();
    read.run();
    return name;
}

std::string userEmail(Database &db, std::int64_t userId)
{
    auto read = db.prepare("SELECT email FROM users WHERE id = ?");
    read.bind(1, userId);
    std::string address;
    if (read.step())
        address = read.text(0).toStdString();
    read.run();
    return address;
}

std::int64_t nextNumberOfDocuments(Database &db, std::int64_t companyId, const DocumentKind &kind)
{
    // The year of the records' own stamps, which the stand-in's clock gives.
    const std::string year = std::to_string(clockNow().date().year());
    auto highest = db.prepare(
        "SELECT MAX(CAST(json_extract(data, '$.sequence_number') AS INTEGER)) FROM records "
        "WHERE company_id = ? AND collection = ? AND parent_id IS NULL "
        "AND json_extract(data, '$.sequence_number') IS NOT NULL "
        "AND substr(created_at, 1, 4) = ?");
    highest.bind(1, companyId).bind(2, std::string(kind.collection)).bind(3, year);
    std::int64_t next = 1;
    // MAX over no rows still returns one row holding NULL, so the first document of a year keeps
    // the 1 set above.
    if (highest.step() && !highest.isNull(0))
        next = highest.integer(0) + 1;
    highest.run();
    return next;
}

DocumentNumber nextDocumentNumber(Database &db, std::int64_t companyId, const DocumentKind &kind)
{
    const std::string year = std::to_string(clockNow().date().year());
    std::int64_t next = nextNumberOfDocuments(db, companyId, kind);
    auto start = db.prepare("SELECT CAST(json_extract(data, ?) AS INTEGER) FROM companies "
                            "WHERE id = ?");
    start.bind(1, std::string("$.") + kind.startKey).bind(2, companyId);
    // The start only raises the number: with 12 as the highest given, a start of 500 yields 500,
    // and the document after it gets 501. A start of 5 changes nothing, since 13 is larger.
    if (start.step() && !start.isNull(0))
        next = std::max(next, start.integer(0));
    start.run();

    std::string digits = std::to_string(next);
    // The width is a minimum: at width 4, 42 is written 0042, while 12345 keeps its five digits.
    if (int(digits.size()) < kind.width)
        digits.insert(0, std::size_t(kind.width) - digits.size(), '0');
    return DocumentNumber { next, kind.prefix + year + "-" + digits };
}

Response pageOf(std::vector<Json> items, const Request &request)
{
    sortByField(items, request.queryValue(u"sort"_s));
    bool ok = false;
    // Missing or unreadable text converts to 0, which the lower bound lifts to page 1.
    const std::int64_t page = std::max<qlonglong>(1, request.queryValue(u"page"_s).toLongLong(&ok));
    std::int64_t perPage = request.queryValue(u"per_page"_s).toLongLong(&ok);
    // Here `ok` matters: an absent per_page means 15, but a given 0 becomes 1 and 500 becomes 100.
    perPage = ok ? std::clamp<std::int64_t>(perPage, 1, 100) : 15;
    return onePage(std::move(items), page, perPage);
}

Response onePage(std::vector<Json> items, std::int64_t page, std::int64_t perPage)
{
    const auto total = std::int64_t(items.size());
    std::vector<Json> data;
    // For 31 items at 15 a page, page 3 runs from index 30 up to 31 and holds one item. A page
    // past the end gives an empty list, still with the true total.
    for (std::int64_t i = (page - 1) * perPage; i < std::min(total, page * perPage); ++i)
        data.push_back(std::move(items[std::size_t(i)]));
    return cutPage(std::move(data), total, page, perPage);
}

// `perPage` must be above zero, as it divides. The last page is rounded up: 31 records at 15 give
// (31 + 14) / 15 = 3, and an empty collection still reports 1.
Response cutPage(
    std::vector<Json> pageItems, std::int64_t total, std::int64_t page, std::int64_t perPage)
{
    Response response;
    response.body = Json { { "success", true }, { "data", Json(std::move(pageItems)) },
        { "meta",
            { { "current_page", page },
                { "last_page", std::max<std::int64_t>(1, (total + perPage - 1) / perPage) },
                { "per_page", perPage }, { "total", total } } } };
    return response;
}

ApiError refusal(const std::string &field, const std::string &message)
{
    return ApiError::validation({ { field, message } });
}

// Looks only at whether anything is there: `{}` and null are refused, while an object with any key
// passes.
void requireSomeChange(const Json &changes)
{
    if (changes.empty())
        throw refusal("body", "Give at least one field to change.");
}

// The project is looked up first, so a quote whose project is not found ends quietly instead of
// updating. Withdrawal writes null rather than 0, which keeps "no value" apart from an accepted
// quote with a total of zero.
void setProjectValue(Records &records, std::int64_t companyId, const Json &quote, bool accepted)
{
    const std::optional<std::int64_t> projectId = idOf(quote, "project_id");
    if (!projectId || !records.find(scopeOf(companyId, "projects"), *projectId))
        return;
    records.update(scopeOf(companyId, "projects"), *projectId,
        Json { { "total_value", accepted ? Json(amountOf(quote, "total")) : Json() } });
}

} // namespace backend
