/*
 * Shows a company's deleted records by kind and brings them back or removes them for good. A
 * record is in the trash while its row in `records` has a deletion time; only records without a
 * parent are listed or counted. A listing checks its query, loads the deleted records of the kind,
 * then filters, sorts and pages them in memory. Restoring goes through `_records`, while purging
 * deletes the rows directly.
 */
#include "backend/administration/trash.h"

#include "backend/administration/query_checks.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// These are the values of the `collection` column. A name added here passes `isKind` and appears
// in the summary; `titleOf` then shows its `title` or `name` unless it gets a case of its own.
const std::vector<std::string> kKinds
    = { "clients", "projects", "quotes", "orders", "invoices", "payments", "tasks", "contracts" };

// What the trash shows of a record: its name, number or amount.
std::pair<std::string, std::string> titleOf(const std::string &kind, const Json &record)
{
    if (kind == "clients")
        return { textOf(record, "name"), textOf(record, "email") };
    if (kind == "projects")
        return { textOf(record, "title"), textOf(record, "code") };
    if (kind == "quotes" || kind == "orders")
        return { textOf(record, "number"), textOf(record, "name") };
    if (kind == "invoices")
        return { textOf(record, "invoice_number"), textOf(record, "client_name") };
    // The amount becomes text with two decimals, 12.5 giving `12.50`, and the search and the sort
    // by name work on that text.
    if (kind == "payments") {
        return { QString::number(amountOf(record, "amount"), 'f', 2).toStdString(),
            textOf(record, "payment_method") };
    }
    // Tasks and contracts end up here; `name` stands in when `title` is empty.
    const std::string title = textOf(record, "title");
    return { title.empty() ? textOf(record, "name") : title, {} };
}

// The earliest deletion time a period keeps; empty for every time.
std::string periodStart(const QString &period)
{
    // `today` starts at midnight, while `7d` and `30d` reach back from the present time of day.
    // Any other value leaves `start` invalid, which lifts the limit.
    const QDateTime now = clockNow();
    QDateTime start;
    if (period == u"today")
        start = QDateTime(now.date(), QTime(0, 0), Qt::UTC);
    else if (period == u"7d")
        start = now.addDays(-7);
    else if (period == u"30d")
        start = now.addDays(-30);
    return start.isValid() ? start.toString(Qt::ISODateWithMs).toStdString() : std::string();
}

constexpr std::int64_t kTrashPageSize = 15;
constexpr std::int64_t kLargestPage = 100;
constexpr qsizetype kLongestSearch = 255;

// The list's query: its page and size, the search, the period, the deleter and the sort, each
// once. Any other key, or a value of another form, is refused.
void requireListQuery(const Request &request)
{
    static const QStringList kKeys
        = { u"page"_s, u"per_page"_s, u"q"_s, u"period"_s, u"deleted_by"_s, u"sort"_s };
    static const QStringList kPeriods = { u"today"_s, u"7d"_s, u"30d"_s, u"all"_s };
    static const QStringList kSorts = { u"recent"_s, u"oldest"_s, u"name"_s };
    // At most 18 digits, which fits 64 bits, and no leading zero, so that the text can be compared
    // directly with a printed id in `list`.
    static const QRegularExpression kUserId(u"^[1-9][0-9]{0,17}$"_s);
    QStringList given;
    // The ranges of `page` and `per_page` are not checked here but by `queryNumber` in `list`.
    for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded)) {
        if (!kKeys.contains(key))
            throw ApiError::validation({ { toStd(key), "This filter is not known." } });
        if (given.contains(key))
            throw ApiError::validation({ { toStd(key), "This filter is given more than once." } });
        given.append(key);
        // A key given with an empty value is refused here, since the empty text is not among the
        // choices; leaving the key out is how to get no limit.
        if (key == u"period" && !kPeriods.contains(value))
            throw ApiError::validation({ { "period", "Give today, 7d, 30d or all." } });
        if (key == u"sort" && !kSorts.contains(value))
            throw ApiError::validation({ { "sort", "Give recent, oldest or name." } });
        // The length is taken before `list` trims the text, so outer spaces count.
        if (key == u"q" && value.size() > kLongestSearch)
            throw ApiError::validation({ { "q", "Search with at most 255 characters." } });
        if (key == u"deleted_by" && !kUserId.match(value).hasMatch())
            throw ApiError::validation({ { "deleted_by", "Give the id of a user." } });
    }
}

} // namespace

bool Trash::isKind(const QString &segment)
{
    return std::find(kKinds.begin(), kKinds.end(), segment.toStdString()) != kKinds.end();
}

// The newest deletion comes first, with the id settling ties. `list` relies on this order for
// `recent` and `oldest`.
std::vector<Trash::Deleted> Trash::deleted(std::int64_t companyId, const std::string &kind)
{
    auto read
        = _db.prepare("SELECT id, data, deleted_at, deleted_by FROM records WHERE company_id = ? "
                      "AND collection = ? AND parent_id IS NULL AND deleted_at IS NOT NULL "
                      "ORDER BY deleted_at DESC, id DESC");
    read.bind(1, companyId).bind(2, kind);
    std::vector<Deleted> found;
    while (read.step()) {
        Json record = parseStored(read.bytes(1));
        // The row's own id, as text, replaces any `id` in the stored data.
        record["id"] = std::to_string(read.integer(0));
        found.push_back(Deleted { std::move(record), read.text(2).toStdString(),
            read.isNull(3) ? std::nullopt : std::optional(read.integer(3)) });
    }
    return found;
}

// Gives null when no user was recorded for the deletion.
Json Trash::deleter(std::optional<std::int64_t> userId)
{
    if (!userId)
        return nullptr;
    return Json { { "id", std::to_string(*userId) }, { "name", userName(_db, *userId) } };
}

Response Trash::deleters(std::int64_t companyId, const std::string &kind)
{
    auto read = _db.prepare("SELECT DISTINCT deleted_by FROM records WHERE company_id = ? "
                            "AND collection = ? AND parent_id IS NULL AND deleted_at IS NOT NULL "
                            "AND deleted_by IS NOT NULL ORDER BY deleted_by");
    read.bind(1, companyId).bind(2, kind);
    // The ids are collected first, so that the names are looked up after this read has ended.
    std::vector<std::int64_t> users;
    while (read.step())
        users.push_back(read.integer(0));
    Json found = Json::array();
    for (const std::int64_t user : users)
        found.push_back(deleter(user));
    return Response::ok(std::move(found));
}

Response Trash::summary(std::int64_t companyId)
{
    // A kind with nothing deleted is still listed, with a count of 0.
    Json counts = Json::object();
    for (const std::string &kind : kKinds) {
        auto count
            = _db.prepare("SELECT COUNT(*) FROM records WHERE company_id = ? AND collection = ? "
                          "AND parent_id IS NULL AND deleted_at IS NOT NULL");
        count.bind(1, companyId).bind(2, kind);
        count.step();
        counts[kind] = count.integer(0);
        count.run();
    }
    return Response::ok(counts);
}

Response Trash::list(std::int64_t companyId, const std::string &kind, const Request &request)
{
    requireListQuery(request);
    const std::int64_t page = queryNumber(request, u"page"_s, 1, kLastPage);
    const std::int64_t perPage = queryNumber(request, u"per_page"_s, kTrashPageSize, kLargestPage);
    // A search of spaces alone becomes empty and filters nothing.
    const QString query = request.queryValue(u"q"_s).trimmed();
    const std::string since = periodStart(request.queryValue(u"period"_s));
    const QString deletedBy = request.queryValue(u"deleted_by"_s);
    std::vector<Json> items;
    for (auto &[record, deletedAt, deletedById] : deleted(companyId, kind)) {
        const auto [title, subtitle] = titleOf(kind, record);
        if (!query.isEmpty() && !QString::fromStdString(title).contains(query, Qt::CaseInsensitive)
            && !QString::fromStdString(subtitle).contains(query, Qt::CaseInsensitive))
            continue;
        // Both are ISO texts, compared as text; a deletion at the very start of the period is
        // kept.
        if (!since.empty() && deletedAt < since)
            continue;
        // With this filter set, records whose deleter is unknown drop out.
        if (!deletedBy.isEmpty() && (!deletedById || deletedBy != QString::number(*deletedById)))
            continue;
        items.push_back(Json { { "id", record["id"] }, { "type", kind }, { "title", title },
            { "subtitle", subtitle.empty() ? Json() : Json(subtitle) },
            { "thumbnail_url", nullptr }, { "deleted_at", deletedAt },
            { "deleted_by", deleter(deletedById) } });
    }
    const QString sort = request.queryValue(u"sort"_s);
    // With `recent`, or no sort, the order of `deleted` stands. The stable sort by name keeps the
    // newest deletion first among equal titles.
    if (sort == u"oldest")
        std::reverse(items.begin(), items.end());
    else if (sort == u"name")
        std::stable_sort(items.begin(), items.end(), [](const Json &a, const Json &b) {
            return QString::fromStdString(a["title"])
                       .compare(QString::fromStdString(b["title"]), Qt::CaseInsensitive)
                < 0;
        });
    // Paging comes last, so that the filters and the sort cover the whole list and not one page of
    // it.
    Response found = onePage(std::move(items), page, perPage);
    // The trash list carries its page inside `data`.
    found.body = Json { { "success", true },
        { "data", { { "data", found.body["data"] }, { "meta", found.body["meta"] } } } };
    return found;
}

Response Trash::restore(std::int64_t companyId, const std::string &kind, std::int64_t id)
{
    // The scope names no parent, so this restores top-level records only.
    const RecordScope scope { companyId, kind, std::nullopt };
    if (!_records.restore(scope, id))
        throw ApiError::notFound();
    // A restore is a write like any other: what the record comes back to must take it again.
    return Response::ok(*_records.find(scope, id));
}

Response Trash::purge(std::int64_t companyId, const std::string &kind, std::int64_t id)
{
    // The condition on `deleted_at` keeps live records out of reach: purging one answers not
    // found, as does an id of another company or kind.
    auto remove = _db.prepare("DELETE FROM records WHERE company_id = ? AND collection = ? "
                              "AND parent_id IS NULL AND id = ? AND deleted_at IS NOT NULL");
    remove.bind(1, companyId).bind(2, kind).bind(3, id).run();
    // The count belongs to the latest statement, so it must be read before the children are
    // deleted.
    if (_db.changes() == 0)
        throw ApiError::notFound();
    // Records that hang on it go with it ("projects/files" under a project).
    auto children = _db.prepare("DELETE FROM records WHERE company_id = ? AND parent_id = ? "
                                "AND substr(collection, 1, ?) = ?");
    // For `projects` the first 9 characters must equal `projects/`, so `projects/files` matches.
    // Children go whether or not they were marked deleted themselves.
    children.bind(1, companyId)
        .bind(2, id)
        .bind(3, std::int64_t(kind.size() + 1))
        .bind(4, kind + "/");
    children.run();
    return Response::message(u"Deleted permanently"_s);
}

} // namespace backend
