#include "backend/server/records.h"
#include "backend/server/clock.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <algorithm>

namespace backend {

namespace {

Json withoutServerKeys(const Json &fields, const std::string &parentKey)
{
    Json kept = Json::object();
    for (const auto &[key, value] : fields.items()) {
        if (!isServerKey(key) && key != parentKey)
            kept[key] = value;
    }
    return kept;
}

void bindScope(Statement &statement, const RecordScope &scope, int first)
{
    statement.bind(first, scope.companyId).bind(first + 1, scope.collection);
    if (scope.parentId)
        statement.bind(first + 2, *scope.parentId);
    else
        statement.bindNull(first + 2);
}

// The keys with an index of their own (see the migrations), each with the expression its index
// holds. A filter on one of them names the path in the SQL text exactly as the index does, so
// that SQLite uses the index; other keys bind the path.
const char *indexedField(const std::string &key)
{
    static const std::pair<const char *, const char *> kIndexed[] = {
        { "invoice_id", "CAST(json_extract(data, '$.invoice_id') AS TEXT)" },
        { "order_id", "CAST(json_extract(data, '$.order_id') AS TEXT)" },
        { "quote_id", "CAST(json_extract(data, '$.quote_id') AS TEXT)" },
        { "project_id", "CAST(json_extract(data, '$.project_id') AS TEXT)" },
        { "payment_plan_id", "CAST(json_extract(data, '$.payment_plan_id') AS TEXT)" },
        { "activity_id", "CAST(json_extract(data, '$.activity_id') AS TEXT)" },
        { "client_id", "CAST(json_extract(data, '$.client_id') AS TEXT)" },
        { "kanban_stage_id", "CAST(json_extract(data, '$.kanban_stage_id') AS TEXT)" },
        { "slug", "CAST(json_extract(data, '$.slug') AS TEXT)" },
        { "account_id", "CAST(json_extract(data, '$.account_id') AS TEXT)" },
        { "status", "CAST(json_extract(data, '$.status') AS TEXT)" },
        { "user_id", "CAST(json_extract(data, '$.user_id') AS TEXT)" },
        { "assigned_to", "CAST(json_extract(data, '$.assigned_to') AS TEXT)" },
        { "created_by", "CAST(json_extract(data, '$.created_by') AS TEXT)" },
    };
    for (const auto &[name, field] : kIndexed) {
        if (key == name)
            return field;
    }
    return nullptr;
}

// The value is never null, so "=" finds what "IS" would.
std::string equalsCondition(const std::string &key)
{
    const char *indexed = indexedField(key);
    return indexed ? std::string(" AND ") + indexed + " = ?"
                   : std::string(" AND CAST(json_extract(data, ?) AS TEXT) IS ?");
}

// An id held as a whole number or as text; true or 1.5 names nobody, though SQLite's text of
// them would be "1" and "1.5".
std::string namingCondition(const std::string &key)
{
    const char *indexed = indexedField(key);
    return indexed ? std::string("(") + indexed + " = ? AND json_type(data, '$." + key
            + "') IN ('integer', 'text'))"
                   : std::string("(CAST(json_extract(data, ?) AS TEXT) = ? AND json_type(data, ?) "
                                 "IN ('integer', 'text'))");
}

std::string pathOf(const std::string &key)
{
    return "$.\"" + key + "\"";
}

std::string jsonList(const std::vector<std::string> &values)
{
    Json list = Json::array();
    for (const std::string &value : values)
        list.push_back(value);
    return list.dump();
}

// A limit from which a list is a read of what the scope holds rather than a page of it.
constexpr std::int64_t kWholeReadLimit = 1000;

// A list of every live record of its scope, unfiltered: its length is the one kept beside the
// collection.
bool isWholeLiveList(const ListQuery &query)
{
    return !query.deleted && query.equals.empty() && query.search.empty() && query.holding.empty()
        && !query.scheduledBetween && !query.dueBetween && !query.paidBetween
        && query.statusIn.empty() && query.taskStatuses.empty() && query.naming.empty();
}

// Whether the records are found through an index of one of their fields rather than by id.
bool isFoundByField(const ListQuery &query)
{
    return query.scheduledBetween || query.dueBetween || query.paidBetween
        || !query.statusIn.empty() || !query.taskStatuses.empty() || !query.naming.empty();
}

} // namespace

bool isServerKey(const std::string &key)
{
    return key == "id" || key == "company_id" || key == "created_at" || key == "updated_at"
        || key == "deleted_at";
}

std::string Records::parentKey(const std::string &collection)
{
    const auto slash = collection.rfind('/');
    if (slash == std::string::npos)
        return {};
    std::string parent = collection.substr(0, slash);
    if (const auto previous = parent.rfind('/'); previous != std::string::npos)
        parent = parent.substr(previous + 1);
    if (parent.size() > 3 && parent.ends_with("ies"))
        parent = parent.substr(0, parent.size() - 3) + "y";
    else if (parent.ends_with('s'))
        parent.pop_back();
    for (char &c : parent) {
        if (c == '-')
            c = '_';
    }
    return parent + "_id";
}

Records::Records(Database &db)
    : _db(db)
    , _marks(db)
    , _phase(db)
{
    observeWrites([this](const RecordScope &scope, std::int64_t id, const std::string &event,
                      const Json &before, const Json &after) {
        _phase.written(WrittenRecord {
            scope.companyId, scope.collection, scope.parentId, id, event, before, after });
    });
}

void Records::told(const RecordScope &scope, std::int64_t id, const std::string &event,
    const Json &before, const Json &after) const
{
    for (const WriteObserver &observer : _observers)
        observer(scope, id, event, before, after);
}

Json Records::insert(const RecordScope &scope, const Json &fields)
{
    const std::string now = nowText();
    const Json kept = withoutServerKeys(fields, parentKey(scope.collection));
    auto statement = _db.prepare(
        "INSERT INTO records (company_id, collection, parent_id, data, created_at, updated_at) "
        "VALUES (?, ?, ?, ?, ?, ?)");
    bindScope(statement, scope, 1);
    statement.bind(4, dumpJson(kept)).bind(5, now).bind(6, now);
    statement.run();
    const std::int64_t id = _db.lastInsertId();
    told(scope, id, "created", Json::object(), kept);
    // Built from what was written rather than read back: parsing a large record is slow.
    return compose(scope, id, kept, now, now);
}

std::optional<Json> Records::find(const RecordScope &scope, std::int64_t id)
{
    _phase.beforeRead(scope.collection);
    auto statement
        = _db.prepare("SELECT id, data, created_at, updated_at FROM records WHERE company_id = ? "
                      "AND collection = ? AND parent_id IS ? AND id = ? AND deleted_at IS NULL");
    bindScope(statement, scope, 1);
    statement.bind(4, id);
    if (!statement.step())
        return std::nullopt;
    Json record = compose(scope, statement);
    statement.run();
    return record;
}

std::optional<Json> Records::update(const RecordScope &scope, std::int64_t id, const Json &changes)
{
    auto current = _db.prepare(
        "SELECT data, created_at FROM records WHERE company_id = ? AND collection = ? "
        "AND parent_id IS ? AND id = ? AND deleted_at IS NULL");
    bindScope(current, scope, 1);
    current.bind(4, id);
    if (!current.step())
        return std::nullopt;
    Json data = parseStored(current.bytes(0));
    const std::string createdAt = current.text(1).toStdString();
    current.run();
    const Json kept = withoutServerKeys(changes, parentKey(scope.collection));
    const Json before = _observers.empty() ? Json() : data;
    for (const auto &[key, value] : kept.items())
        data[key] = value;
    const std::string now = nowText();
    auto write = _db.prepare("UPDATE records SET data = ?, updated_at = ? WHERE id = ?");
    write.bind(1, dumpJson(data)).bind(2, now).bind(3, id);
    write.run();
    told(scope, id, "updated", before, data);
    return compose(scope, id, data, createdAt, now);
}

bool Records::remove(const RecordScope &scope, std::int64_t id, std::optional<std::int64_t> userId)
{
    const std::optional<Json> before = _observers.empty() ? std::nullopt : find(scope, id);
    auto statement
        = _db.prepare("UPDATE records SET deleted_at = ?, deleted_by = ? WHERE company_id = ? "
                      "AND collection = ? AND parent_id IS ? AND id = ? AND deleted_at IS NULL");
    statement.bind(1, nowText());
    if (userId)
        statement.bind(2, *userId);
    else
        statement.bindNull(2);
    bindScope(statement, scope, 3);
    statement.bind(6, id);
    statement.run();
    const bool removed = _db.changes() > 0;
    if (removed && before)
        told(scope, id, "deleted", *before, Json::object());
    return removed;
}

bool Records::restore(const RecordScope &scope, std::int64_t id)
{
    auto deleted = _db.prepare("SELECT data, deleted_at FROM records WHERE company_id = ? "
                               "AND collection = ? AND parent_id IS ? AND id = ? "
                               "AND deleted_at IS NOT NULL");
    bindScope(deleted, scope, 1);
    deleted.bind(4, id);
    if (!deleted.step())
        return false;
    const Json data = _observers.empty() ? Json() : parseStored(deleted.bytes(0));
    const std::string deletedAt = deleted.text(1).toStdString();
    deleted.run();
    auto statement
        = _db.prepare("UPDATE records SET deleted_at = NULL, deleted_by = NULL WHERE id = ?");
    statement.bind(1, id);
    statement.run();
    if (!_observers.empty()) {
        Json before = data;
        before["deleted_at"] = deletedAt;
        told(scope, id, "restored", before, data);
    }
    return true;
}

namespace {

std::string scopeCondition(const RecordScope &scope)
{
    return scope.parentId ? "company_id = ? AND collection = ? AND parent_id = ?"
                          : "company_id = ? AND collection = ? AND parent_id IS NULL";
}

int bindScopeFrom(Statement &statement, const RecordScope &scope, int index)
{
    statement.bind(index++, scope.companyId).bind(index++, scope.collection);
    if (scope.parentId)
        statement.bind(index++, *scope.parentId);
    return index;
}

// Whether the trigram index of the records' texts can find `search`: it finds runs of three
// characters or more.
bool indexFinds(const std::string &search)
{
    const auto characters = std::count_if(search.begin(), search.end(),
        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return characters >= 3;
}

// Whether the index alone tells the records `search` finds. It folds the case of every letter,
// where the comparison folds only those of plain ASCII: for a search of plain ASCII, without the
// separator the index joins a record's texts with, both find the same records.
bool indexAloneFinds(const std::string &search)
{
    return indexFinds(search) && std::all_of(search.begin(), search.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && c != '\x1f';
    });
}

// Whether a search is answered from the index outward: the records whose texts hold it are read
// off the index in the order of their ids and each is then looked up, so that neither the records
// of the scope that do not hold it nor a sort of those that do are paid for. A project is also
// found by its client's texts, which the index lists under the client.
bool drivenByIndex(const ListQuery &query)
{
    return indexFinds(query.search) && !query.searchLinked;
}

// Whether the texts of a record, as the index keeps them joined by the unit separator, tell
// whether one of them holds `search`: they do unless the search holds the separator itself.
bool joinedTextsFind(const std::string &search)
{
    return search.find('\x1f') == std::string::npos;
}

// Whether the search compares the texts that the index keeps beside each record.
bool comparesJoinedTexts(const ListQuery &query)
{
    return !query.search.empty() && !indexAloneFinds(query.search) && joinedTextsFind(query.search);
}

// The tables a list reads: the records, after the index where it drives the search, and beside
// each record the texts the index keeps of it where the search compares them. The texts are the
// index's own content table (its `c0` column), one compact text per record.
std::string fromOf(const ListQuery &query)
{
    if (drivenByIndex(query))
        return "record_texts CROSS JOIN records ON records.id = record_texts.rowid";
    if (comparesJoinedTexts(query))
        return "records LEFT JOIN record_texts_content AS texts ON texts.id = records.id";
    return "records";
}

// The records' id as a list's statement names it: qualified where a search reads other tables
// beside the records.
const char *listedIdColumn(const ListQuery &query)
{
    return query.search.empty() ? "id" : "records.id";
}

// By id; the days of a calendar, the states and the people are found through their indexes and
// then put in that order ("+id" keeps the index of ids, whose order would spare the sort, from
// reading the collection whole instead). A search driven by the index reads its records in that
// order already.
std::string orderOf(const ListQuery &query)
{
    if (drivenByIndex(query))
        return query.newestFirst ? " ORDER BY record_texts.rowid DESC"
                                 : " ORDER BY record_texts.rowid";
    return std::string(" ORDER BY ") + (isFoundByField(query) ? "+" : "") + listedIdColumn(query)
        + (query.newestFirst ? " DESC" : "");
}

// Whether a record's texts hold the search, as LIKE compares (the case of plain ASCII letters
// folded, every other letter as it stands): the texts joined as the index keeps them
// (`joined`), else each text of the record's `data` on its own.
std::string textsHold(const std::string &joined, const std::string &data, bool separated)
{
    if (!separated)
        return joined + " LIKE ? ESCAPE '\\'";
    return "EXISTS (SELECT 1 FROM json_each(" + data
        + ") WHERE json_each.type = 'text' AND json_each.value LIKE ? ESCAPE '\\')";
}

// `search` as one phrase of the index's query language, whatever it holds.
std::string indexPhrase(const std::string &search)
{
    std::string phrase = "\"";
    for (const char c : search) {
        if (c == '"')
            phrase += '"';
        phrase += c;
    }
    return phrase + '"';
}

// The conditions of `query` on the records of `scope`. Only the number of conditions varies the
// SQL text; every value is bound, by `bindWhere`.
std::string whereOf(const RecordScope &scope, const ListQuery &query)
{
    std::string where = scopeCondition(scope) + " AND deleted_at IS ";
    where += query.deleted ? "NOT NULL" : "NULL";
    for (const auto &[key, value] : query.equals)
        where += equalsCondition(key);
    // The days are stated as the indexes of the days state them, so that the indexes may serve.
    if (query.scheduledBetween) {
        where += " AND CAST(json_extract(data, '$.scheduled_date') AS TEXT) IS NOT NULL "
                 "AND substr(CAST(json_extract(data, '$.scheduled_date') AS TEXT), 1, 10) "
                 "BETWEEN ? AND ?";
    }
    if (query.dueBetween) {
        // Completed or not is bound as the list of the flags kept: (0, 0) or (0, 1).
        where += " AND CAST(json_extract(data, '$.due_date') AS TEXT) IS NOT NULL "
                 "AND (json_type(data, '$.is_completed') IS 'true') IN (0, ?) "
                 "AND substr(CAST(json_extract(data, '$.due_date') AS TEXT), 1, 10) "
                 "BETWEEN ? AND ?";
    }
    if (query.paidBetween) {
        where += " AND CAST(json_extract(data, '$.payment_date') AS TEXT) IS NOT NULL "
                 "AND substr(CAST(json_extract(data, '$.payment_date') AS TEXT), 1, 10) "
                 "BETWEEN ? AND ?";
    }
    if (!query.statusIn.empty())
        where += " AND CAST(json_extract(data, '$.status') AS TEXT) IN (SELECT value FROM "
                 "json_each(?))";
    if (!query.taskStatuses.empty())
        where += " AND coalesce(CAST(json_extract(data, '$.status') AS TEXT), 'pending') IN "
                 "(SELECT value FROM json_each(?))";
    for (const ListQuery::Naming &naming : query.naming) {
        if (naming.keys.size() == 1) {
            where += " AND " + namingCondition(naming.keys.front());
            continue;
        }
        // SQLite finds the records of several keys through their indexes only as a union.
        where += std::string(" AND ") + listedIdColumn(query) + " IN (SELECT 0";
        for (const std::string &key : naming.keys) {
            where += " UNION ALL SELECT id FROM records WHERE " + scopeCondition(scope) + " AND "
                + namingCondition(key);
        }
        where += ")";
    }
    if (indexFinds(query.holding))
        where += " AND records.id IN (SELECT rowid FROM record_texts WHERE texts MATCH ?)";
    if (!query.search.empty()) {
        const bool alone = indexAloneFinds(query.search);
        const bool separated = !joinedTextsFind(query.search);
        if (drivenByIndex(query)) {
            // The index's records are those whose texts hold the search in any case; the
            // comparison then keeps what it has always matched.
            where += " AND record_texts.texts MATCH ?";
            if (!alone)
                where += " AND " + textsHold("record_texts.texts", "records.data", separated);
            return where;
        }
        const std::string indexed = indexFinds(query.search)
            ? " IN (SELECT rowid FROM record_texts WHERE texts MATCH ?)"
            : "";
        where += " AND (";
        if (alone) {
            where += "records.id" + indexed;
        } else {
            if (!indexed.empty())
                where += "records.id" + indexed + " AND ";
            where += textsHold("texts.c0", "records.data", separated);
        }
        if (query.searchLinked) {
            where += " OR EXISTS (SELECT 1 FROM records AS linked";
            if (!alone && !separated)
                where += " LEFT JOIN record_texts_content AS linked_texts ON linked_texts.id = "
                         "linked.id";
            where += " WHERE ";
            if (!indexed.empty())
                where += "linked.id" + indexed + " AND ";
            // The linked record is looked up by its id; its text then has to be the one held
            // ("012" or "12abc" names nobody).
            where += "linked.company_id = records.company_id AND linked.collection = ? "
                     "AND linked.deleted_at IS NULL "
                     "AND linked.id = CAST(json_extract(records.data, ?) AS INTEGER) "
                     "AND CAST(linked.id AS TEXT) = CAST(json_extract(records.data, ?) AS TEXT)";
            if (!alone)
                where += " AND " + textsHold("linked_texts.c0", "linked.data", separated);
            where += ")";
        }
        where += ")";
    }
    return where;
}

// Binds the values of `whereOf` from the first parameter; returns the next one.
int bindWhere(Statement &statement, const RecordScope &scope, const ListQuery &query)
{
    int index = bindScopeFrom(statement, scope, 1);
    for (const auto &[key, value] : query.equals) {
        if (!indexedField(key))
            statement.bind(index++, pathOf(key));
        statement.bind(index++, value);
    }
    if (query.scheduledBetween) {
        statement.bind(index++, query.scheduledBetween->first);
        statement.bind(index++, query.scheduledBetween->last);
    }
    if (query.dueBetween) {
        statement.bind(index++, std::int64_t(query.dueBetween->open ? 0 : 1));
        statement.bind(index++, query.dueBetween->first);
        statement.bind(index++, query.dueBetween->last);
    }
    if (query.paidBetween) {
        statement.bind(index++, query.paidBetween->first);
        statement.bind(index++, query.paidBetween->last);
    }
    if (!query.statusIn.empty())
        statement.bind(index++, jsonList(query.statusIn));
    if (!query.taskStatuses.empty())
        statement.bind(index++, jsonList(query.taskStatuses));
    for (const ListQuery::Naming &naming : query.naming) {
        for (const std::string &key : naming.keys) {
            if (naming.keys.size() > 1)
                index = bindScopeFrom(statement, scope, index);
            const bool indexed = indexedField(key) != nullptr;
            if (!indexed)
                statement.bind(index++, pathOf(key));
            statement.bind(index++, naming.id);
            if (!indexed)
                statement.bind(index++, pathOf(key));
        }
    }
    if (indexFinds(query.holding))
        statement.bind(index++, indexPhrase(query.holding));
    if (!query.search.empty()) {
        std::string pattern = "%";
        for (const char c : query.search) {
            if (c == '%' || c == '_' || c == '\\')
                pattern += '\\';
            pattern += c;
        }
        const bool indexed = indexFinds(query.search);
        const bool alone = indexAloneFinds(query.search);
        if (indexed)
            statement.bind(index++, indexPhrase(query.search));
        if (!alone)
            statement.bind(index++, pattern + "%");
        if (query.searchLinked) {
            if (indexed)
                statement.bind(index++, indexPhrase(query.search));
            statement.bind(index++, query.searchLinked->second);
            statement.bind(index++, pathOf(query.searchLinked->first));
            statement.bind(index++, pathOf(query.searchLinked->first));
            if (!alone)
                statement.bind(index++, pattern + "%");
        }
    }
    return index;
}

} // namespace

std::int64_t Records::count(const RecordScope &scope, const ListQuery &query)
{
    _phase.beforeRead(scope.collection);
    if (isWholeLiveList(query))
        return liveCount(scope);
    const std::string countSql
        = "SELECT COUNT(*) FROM " + fromOf(query) + " WHERE " + whereOf(scope, query);
    auto count = _db.prepare(countSql.c_str());
    bindWhere(count, scope, query);
    count.step();
    const std::int64_t total = count.integer(0);
    count.run();
    return total;
}

Records::Page Records::list(const RecordScope &scope, const ListQuery &query)
{
    _phase.beforeRead(scope.collection);
    if (!query.search.empty() && query.counted && query.limit >= 0 && query.limit < kWholeReadLimit)
        return searchedPage(scope, query);
    const std::string where = whereOf(scope, query);
    Page page;
    if (query.counted)
        page.total = count(scope, query);

    // A far page of a whole list starts at the nearest mark before it.
    const bool fromMark = isWholeLiveList(query) && !query.newestFirst && query.limit >= 0
        && query.offset >= PageMarks::kSpacing;
    const PageMarks::Start start
        = fromMark ? _marks.startOf(scope, query.offset) : PageMarks::Start { 0, query.offset };
    // A read of the whole scope (from its start, a thousand records or more) has a text of its
    // own, so that it is never taken for a page.
    const bool whole
        = start.skip == 0 && !fromMark && (query.limit < 0 || query.limit >= kWholeReadLimit);
    const std::string selectSql = std::string("SELECT ") + listedIdColumn(query)
        + ", data, created_at, updated_at FROM " + fromOf(query) + " WHERE " + where
        + (fromMark ? " AND id >= ?" : "") + orderOf(query)
        + (whole ? " LIMIT ?" : " LIMIT ? OFFSET ?");
    auto select = _db.prepare(selectSql.c_str());
    int next = bindWhere(select, scope, query);
    if (fromMark)
        select.bind(next++, start.fromId);
    select.bind(next, query.limit);
    if (!whole)
        select.bind(next + 1, start.skip);
    while (select.step())
        page.items.push_back(compose(scope, select));
    if (!query.counted)
        page.total = std::int64_t(page.items.size());
    return page;
}

// A search compares the texts of each record it reads, and a counted page would weigh its
// conditions twice, for the total and for the page: they are weighed once here, for the ids of
// every record found in the list's order, which give the total and the page's ids; the page's
// records are then read by id.
Records::Page Records::searchedPage(const RecordScope &scope, const ListQuery &query)
{
    const std::string idsSql = std::string("SELECT ") + listedIdColumn(query) + " FROM "
        + fromOf(query) + " WHERE " + whereOf(scope, query) + orderOf(query);
    auto found = _db.prepare(idsSql.c_str());
    bindWhere(found, scope, query);
    std::vector<std::int64_t> ids;
    while (found.step())
        ids.push_back(found.integer(0));
    Page page;
    page.total = std::int64_t(ids.size());
    const std::int64_t from = std::clamp<std::int64_t>(query.offset, 0, page.total);
    const std::int64_t to = std::min(page.total, from + query.limit);
    for (std::int64_t at = from; at < to; ++at) {
        auto read
            = _db.prepare("SELECT id, data, created_at, updated_at FROM records WHERE id = ?");
        read.bind(1, ids[std::size_t(at)]);
        if (read.step())
            page.items.push_back(compose(scope, read));
    }
    return page;
}

std::int64_t Records::liveCount(const RecordScope &scope)
{
    auto count = _db.prepare("SELECT live FROM record_counts WHERE company_id = ? "
                             "AND collection = ? AND parent_id = ?");
    count.bind(1, scope.companyId).bind(2, scope.collection).bind(3, scope.parentId.value_or(0));
    const std::int64_t live = count.step() ? count.integer(0) : 0;
    count.run();
    return live;
}

Json Records::compose(const RecordScope &scope, std::int64_t id, const Json &data,
    const std::string &createdAt, const std::string &updatedAt) const
{
    Json record = Json::object();
    record["id"] = std::to_string(id);
    for (const auto &[key, value] : data.items())
        record[key] = value;
    record["company_id"] = std::to_string(scope.companyId);
    if (const std::string key = parentKey(scope.collection); !key.empty() && scope.parentId)
        record[key] = std::to_string(*scope.parentId);
    record["created_at"] = createdAt;
    record["updated_at"] = updatedAt;
    return record;
}

Json Records::compose(const RecordScope &scope, Statement &row) const
{
    return compose(scope, row.integer(0), parseStored(row.bytes(1)), row.text(2).toStdString(),
        row.text(3).toStdString());
}

ListQuery wholeCollection()
{
    ListQuery query;
    query.limit = 100000;
    return query;
}

} // namespace backend
