#include "backend/clients/import_history.h"

#include "backend/clients/import_batches.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

#include <array>
#include <map>
#include <set>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The rights an undo uses: removing what the import made and writing back what it changed take
// the same rights as deleting and editing those records by their own routes.
struct UndoRights {
    const char *collection;
    const char *remove;
    const char *edit;
};

constexpr std::array<UndoRights, 3> kUndoRights { {
    { "clients", "crm.delete_clients", "crm.edit_clients" },
    { "quotes", "crm.delete_quotes", "crm.edit_quotes" },
    { "projects", "projects.delete", "projects.edit" },
} };

const UndoRights *undoRightsOf(const std::string &collection)
{
    for (const UndoRights &rights : kUndoRights)
        if (collection == rights.collection)
            return &rights;
    return nullptr;
}

void requireUndoRights(const Session &session, const Json &created, const Json &updated)
{
    for (const Json &made : created)
        if (const UndoRights *rights = undoRightsOf(textOf(made, "collection")))
            requirePermission(session, rights->remove);
    for (const Json &change : updated)
        if (const UndoRights *rights = undoRightsOf(textOf(change, "collection")))
            requirePermission(session, rights->edit);
}

constexpr std::int64_t kHistoryPageSize = 15;

/// A kind of record that is made on top of another: a project or a quote naming a client, a
/// payment naming a quote. Such a record blocks undoing the import that made the one it names.
struct Dependent {
    const char *parent; // the imported record's collection
    const char *child; // the collection of what may hang on it
    const char *key; // the child's member that names the parent
};

constexpr std::array kDependents {
    Dependent { "clients", "projects", "client_id" },
    Dependent { "clients", "quotes", "client_id" },
    Dependent { "clients", "orders", "client_id" },
    Dependent { "clients", "invoices", "client_id" },
    Dependent { "clients", "activities", "client_id" },
    Dependent { "projects", "quotes", "project_id" },
    Dependent { "projects", "invoices", "project_id" },
    Dependent { "projects", "activities", "project_id" },
    Dependent { "quotes", "payments", "quote_id" },
    Dependent { "quotes", "orders", "quote_id" },
};

/// The singular word by which a conflict names the imported record's kind.
std::string singular(const std::string &collection)
{
    return collection.ends_with('s') ? collection.substr(0, collection.size() - 1) : collection;
}

/// What the imported record is called: a client's name, a project's title, a quote's number.
Json nameOf(const Json &record)
{
    for (const char *key : { "name", "title", "quote_number" }) {
        const std::string text = textOf(record, key);
        if (!text.empty())
            return text;
    }
    return nullptr;
}

/// An entry as the history shows it: what it made and changed stays with the stand-in, for the
/// undo, and the page shows its counts.
Json entryView(Json entry)
{
    entry.erase("created_records");
    entry.erase("updated_records");
    return entry;
}

/// The fields of a record the import made that hold other than the import left in them: what
/// it wrote when it made the record, with what its later rows changed in it (`updated`).
std::vector<std::string> editedSince(const Json &made, const Json &record, const Json &updated)
{
    const auto written = made.find("written");
    if (written == made.end() || !written->is_object())
        return {};
    Json expected = *written;
    for (const Json &change : updated) {
        if (change.value("collection", Json()) != made.value("collection", Json())
            || change.value("id", Json()) != made.value("id", Json()))
            continue;
        const Json after = change.value("after", Json::object());
        for (const auto &[key, value] : after.items())
            expected[key] = value;
    }
    const Json now = storedFields(record);
    std::vector<std::string> fields;
    for (const auto &[key, value] : now.items())
        if (expected.value(key, Json()) != value)
            fields.push_back(key);
    for (const auto &[key, value] : expected.items())
        if (!now.contains(key) && !value.is_null())
            fields.push_back(key);
    return fields;
}

} // namespace

Response ImportHistory::list(std::int64_t companyId, const Request &request)
{
    bool ok = false;
    const std::int64_t asked = request.queryValue(u"page"_s).toLongLong(&ok);
    const std::int64_t page = ok && asked > 0 ? asked : 1;
    ListQuery query;
    query.newestFirst = true;
    query.limit = kHistoryPageSize;
    query.offset = (page - 1) * kHistoryPageSize;
    const Records::Page found = _records.list(scopeOf(companyId, kImportBatches), query);
    Json items = Json::array();
    for (Json entry : found.items) {
        const std::optional<std::int64_t> user = idOf(entry, "user_id");
        entry["user_name"] = user ? userName(*user) : Json(nullptr);
        items.push_back(entryView(std::move(entry)));
    }
    const std::int64_t lastPage
        = std::max<std::int64_t>(1, (found.total + kHistoryPageSize - 1) / kHistoryPageSize);
    Response response = Response::ok(std::move(items));
    response.body["meta"] = Json { { "current_page", page }, { "last_page", lastPage },
        { "per_page", kHistoryPageSize }, { "total", found.total } };
    return response;
}

struct ImportHistory::UndoPlan {
    Json entry;
    Json conflicts = Json::array();
    /// The records the import made that still stand, by collection: what goes to the trash.
    std::map<std::string, std::int64_t> trashed;
    /// What the changed records get back, in the order it is written.
    std::vector<std::tuple<std::string, std::int64_t, Json>> restores;
    /// The fields that keep an edit made since, those of records going to the trash marked so.
    Json keptEdits = Json::array();
};

ImportHistory::UndoPlan ImportHistory::planUndo(std::int64_t companyId, std::int64_t batchId)
{
    UndoPlan plan;
    plan.entry = wholeImportBatch(
        _records, companyId, requireRecord(_records, scopeOf(companyId, kImportBatches), batchId));
    const Json created = plan.entry.value("created_records", Json::array());
    const Json updated = plan.entry.value("updated_records", Json::array());
    plan.conflicts = conflictsOf(companyId, created);
    // A record the import made and that was edited since goes to the trash all the same, where
    // it can be restored, edits and all; its edited fields are listed.
    std::set<std::pair<std::string, std::int64_t>> made;
    for (const Json &each : created) {
        const std::string collection = textOf(each, "collection");
        const std::optional<std::int64_t> id = idOf(each, "id");
        if (!id)
            continue;
        made.emplace(collection, *id);
        const std::optional<Json> record
            = _records.find(scopeOf(companyId, collection.c_str()), *id);
        if (!record)
            continue;
        ++plan.trashed[collection];
        for (const std::string &field : editedSince(each, *record, updated))
            plan.keptEdits.push_back(
                { { "record_type", singular(collection) }, { "record_id", std::to_string(*id) },
                    { "record_name", nameOf(*record) }, { "field", field }, { "in_trash", true } });
    }
    // From the last change back, so that a record the import changed twice gets what it held
    // before the first; one removed since, or made by the import itself, stays removed. A field
    // that holds other than what the import wrote was edited since: the edit stays, and is
    // listed.
    // Each record as the restores planned before this one leave it.
    std::map<std::pair<std::string, std::int64_t>, Json> restoring;
    for (auto change = updated.rbegin(); change != updated.rend(); ++change) {
        const std::string collection = textOf(*change, "collection");
        const std::optional<std::int64_t> id = idOf(*change, "id");
        if (!id || made.contains({ collection, *id }))
            continue;
        auto held = restoring.find({ collection, *id });
        if (held == restoring.end()) {
            std::optional<Json> stored = _records.find(scopeOf(companyId, collection.c_str()), *id);
            if (!stored)
                continue;
            held = restoring.emplace(std::pair(collection, *id), std::move(*stored)).first;
        }
        Json &record = held->second;
        const Json before = change->value("before", Json::object());
        const Json after = change->value("after", Json());
        Json restored = Json::object();
        for (const auto &[key, value] : before.items()) {
            if (after.is_object() && after.contains(key)
                && record.value(key, Json()) != after.at(key)) {
                plan.keptEdits.push_back(
                    { { "record_type", singular(collection) }, { "record_id", std::to_string(*id) },
                        { "record_name", nameOf(record) }, { "field", key } });
                continue;
            }
            restored[key] = value;
            record[key] = value;
        }
        if (!restored.empty())
            plan.restores.emplace_back(collection, *id, std::move(restored));
    }
    return plan;
}

Response ImportHistory::undoPreview(std::int64_t companyId, std::int64_t batchId)
{
    UndoPlan plan = planUndo(companyId, batchId);
    Json trash = Json::object();
    for (const auto &[collection, count] : plan.trashed)
        trash[collection] = count;
    return Response::ok(Json { { "status", plan.entry.value("status", Json()) },
        { "trash", std::move(trash) },
        { "restored", static_cast<std::int64_t>(plan.restores.size()) },
        { "kept_edits", std::move(plan.keptEdits) }, { "conflicts", std::move(plan.conflicts) } });
}

Response ImportHistory::revert(const Session &session, std::int64_t batchId)
{
    const std::int64_t companyId = requireCompany(session);
    UndoPlan plan = planUndo(companyId, batchId);
    if (textOf(plan.entry, "status") == "reverted")
        throw ApiError::validation({ { "status", "This import was undone already." } });
    const Json created = plan.entry.value("created_records", Json::array());
    requireUndoRights(session, created, plan.entry.value("updated_records", Json::array()));
    if (!plan.conflicts.empty()) {
        Response refused;
        refused.status = 409;
        refused.body = Json { { "success", false },
            { "message", "Records were added on what this import made." },
            { "error_code", "import_has_dependents" },
            { "data", { { "conflicts", std::move(plan.conflicts) } } } };
        return refused;
    }
    for (const Json &made : created) {
        const std::optional<std::int64_t> id = idOf(made, "id");
        if (id)
            _records.remove(
                scopeOf(companyId, textOf(made, "collection").c_str()), *id, session.userId);
    }
    for (const auto &[collection, id, restored] : plan.restores)
        _records.update(scopeOf(companyId, collection.c_str()), id, restored);
    Json reverted = entryView(*_records.update(scopeOf(companyId, kImportBatches), batchId,
        Json { { "status", "reverted" }, { "reverted_at", nowText() } }));
    reverted["kept_edits"] = std::move(plan.keptEdits);
    return Response::ok(std::move(reverted));
}

Json ImportHistory::conflictsOf(std::int64_t companyId, const Json &created)
{
    // What the import made itself may name what it made (a CSV of projects with their clients).
    const auto madeByTheImport = [&](const std::string &collection, std::int64_t id) {
        for (const Json &made : created)
            if (textOf(made, "collection") == collection && idOf(made, "id") == id)
                return true;
        return false;
    };
    Json conflicts = Json::array();
    for (const Json &made : created) {
        const std::string collection = textOf(made, "collection");
        const std::optional<std::int64_t> id = idOf(made, "id");
        if (!id)
            continue;
        const std::optional<Json> record
            = _records.find(scopeOf(companyId, collection.c_str()), *id);
        if (!record)
            continue;
        for (const Dependent &dependent : kDependents) {
            if (collection != dependent.parent)
                continue;
            ListQuery query = wholeCollection();
            query.equals = { { dependent.key, std::to_string(*id) } };
            std::int64_t count = 0;
            for (const Json &child :
                _records.list(scopeOf(companyId, dependent.child), query).items)
                if (!madeByTheImport(dependent.child, recordId(child)))
                    ++count;
            if (count > 0)
                conflicts.push_back({ { "parent_type", singular(collection) },
                    { "parent_id", std::to_string(*id) }, { "parent_name", nameOf(*record) },
                    { "child_type", dependent.child }, { "child_count", count } });
        }
    }
    return conflicts;
}

Json ImportHistory::userName(std::int64_t userId)
{
    auto read = _db.prepare("SELECT json_extract(profile, '$.name') FROM users WHERE id = ?");
    read.bind(1, userId);
    if (!read.step() || read.isNull(0))
        return nullptr;
    return read.text(0).toStdString();
}

} // namespace backend
