/*
 * Keeps a project's production checklist as a JSON record and answers the requests that read and
 * change it. A change to an existing checklist loads it through `existing`, edits that copy in
 * memory and writes the whole record back. `replace` and `takeItems` can also start from a fresh
 * checklist when none is stored. Fixed items are boolean members of the record, while custom items
 * are objects in an array, found by their id. Readiness for production is worked out for the
 * answer and kept out of the stored record.
 */
#include "backend/projects/project_checklists.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The fixed items by key, with the members a toggle stamps.
const char *const kFixedChecklistItems[]
    = { "deposit_received", "material_ordered", "material_received", "tearout_completed" };

// What a PUT may set; anything else it names is left out.
const char *const kChecklistFields[] = { "deposit_amount", "material_order_reference",
    "stock_material", "stock_material_notes", "tearout_required", "plumbing_disconnect",
    "plumbing_reconnect", "room_type", "material_type", "material_color", "sqft", "edge_type",
    "sink_type", "sink_model", "sink_in_stock", "faucet_info", "notes" };

// Guards the calls that take an item's key from the request. The key becomes a member name in the
// record, so without this check a toggle of `history` would overwrite the history with a boolean.
bool isFixedItem(const std::string &key)
{
    for (const char *fixed : kFixedChecklistItems) {
        if (key == fixed)
            return true;
    }
    return false;
}

// The starting record has no `id`, which is how `save` knows to insert it. Tear-out starts as not
// required, so a fresh checklist waits only for the deposit and the material.
Json freshChecklist()
{
    Json checklist = Json::object();
    for (const char *fixed : kFixedChecklistItems)
        checklist[fixed] = false;
    checklist["tearout_required"] = false;
    checklist["stock_material"] = false;
    checklist["custom_items"] = Json::array();
    checklist["ignored_items"] = Json::object();
    checklist["history"] = Json::array();
    return checklist;
}

RecordScope checklistScope(std::int64_t companyId, std::int64_t projectId)
{
    return { companyId, "projects/checklist", projectId };
}

// The pointer leads into the checklist's own array, so changes through it are saved with the
// checklist; adding or removing custom items can invalidate it. An unknown id throws, so callers
// need no null check.
Json *customItem(Json &checklist, const QString &id)
{
    for (Json &item : checklist["custom_items"]) {
        if (textOf(item, "id") == id.toStdString())
            return &item;
    }
    throw ApiError::notFound();
}

// Whether the checklist already holds an item of this name in this category: a template adds
// only what is missing.
bool hasCustomItem(const Json &checklist, const std::string &name, const std::string &category)
{
    for (const Json &item : checklist.value("custom_items", Json::array())) {
        if (textOf(item, "name") == name && textOf(item, "category") == category)
            return true;
    }
    return false;
}

// The old value is derived as the opposite of the new one, so this fits only a flip that has just
// been made. A custom item passes its id as the field and its name as the label; a fixed item
// passes its key for both.
void addHistory(Json &checklist, const std::string &field, const std::string &label, bool value,
    const std::string &who)
{
    checklist["history"].push_back(
        Json { { "id", toStd(QUuid::createUuid().toString(QUuid::WithoutBraces)) },
            { "field_name", field }, { "field_label", label }, { "old_value", !value },
            { "new_value", value }, { "changed_at", nowText() }, { "changed_by_id", "" },
            { "changed_by_name", who } });
}

// Deposit, material and tear-out must each be settled. Example: with `deposit_received` ignored,
// `stock_material` true and `tearout_required` false, all three parts hold and the result is true,
// though no item is ticked. `material_ordered` and the custom items have no say.
bool isReady(const Json &checklist)
{
    const Json ignored = checklist.value("ignored_items", Json::object());
    // The key's presence alone counts, so taking back an ignore has to erase the entry; a false
    // value left there would still count as done.
    const auto done
        = [&](const char *key) { return flagOf(checklist, key) || ignored.contains(key); };
    const bool material = done("material_received") || flagOf(checklist, "stock_material");
    const bool tearout = !flagOf(checklist, "tearout_required") || done("tearout_completed");
    return done("deposit_received") && material && tearout;
}

} // namespace

// An empty page means the project has no checklist; the caller decides whether that is a 404 or a
// reason to begin a fresh one.
std::optional<Json> ProjectChecklists::stored(std::int64_t companyId, std::int64_t projectId)
{
    ListQuery query;
    query.limit = 1;
    const auto page = _records.list(checklistScope(companyId, projectId), query);
    if (page.items.empty())
        return std::nullopt;
    return page.items.front();
}

Json ProjectChecklists::save(std::int64_t companyId, std::int64_t projectId, const Json &checklist)
{
    Json fields = checklist;
    for (const char *key :
        { "id", "company_id", "project_id", "created_at", "updated_at", "ready_for_production" })
        fields.erase(key);
    // The id is read from the parameter because the copy has just lost it. With an id the record
    // is updated, without one it is inserted.
    if (const auto id = idOf(checklist, "id"))
        return *_records.update(checklistScope(companyId, projectId), *id, fields);
    return _records.insert(checklistScope(companyId, projectId), fields);
}

// Takes the checklist by value, so the readiness flag lands in the answer and not in the caller's
// copy.
Response ProjectChecklists::answer(Json checklist)
{
    checklist["ready_for_production"] = isReady(checklist);
    return Response::ok(std::move(checklist));
}

Response ProjectChecklists::show(std::int64_t companyId, std::int64_t projectId)
{
    const std::optional<Json> checklist = stored(companyId, projectId);
    if (!checklist)
        throw ApiError(404, "checklist_not_found", "This project has no checklist yet.");
    return answer(*checklist);
}

Response ProjectChecklists::replace(
    std::int64_t companyId, std::int64_t projectId, const Request &request)
{
    // A missing checklist is no error here, unlike in `existing`: an empty body for a project
    // without one stores the fresh checklist as it stands.
    const std::optional<Json> found = stored(companyId, projectId);
    Json checklist = found ? *found : freshChecklist();
    const Json body
        = request.body.trimmed().isEmpty() ? Json::object() : parseObjectBody(request.body);
    // A member the body leaves out keeps its stored value, while one sent as null is set to null.
    // The fixed items' flags are not in the list, so a PUT cannot tick them.
    for (const char *key : kChecklistFields) {
        if (body.contains(key))
            checklist[key] = body[key];
    }
    return answer(save(companyId, projectId, checklist));
}

// Runs first in its callers, so a project without a checklist gets its 404 before the item or the
// body is looked at.
ProjectChecklists::Change ProjectChecklists::existing(
    const Session &session, std::int64_t projectId)
{
    const std::int64_t companyId = requireCompany(session);
    std::optional<Json> found = stored(companyId, projectId);
    if (!found)
        throw ApiError(404, "checklist_not_found", "This project has no checklist yet.");
    return { companyId, std::move(*found), userName(_db, session.userId), nowText() };
}

Response ProjectChecklists::saved(std::int64_t projectId, const Change &change)
{
    return answer(save(change.companyId, projectId, change.checklist));
}

void ProjectChecklists::requireExisting(const Session &session, std::int64_t projectId)
{
    // The loaded checklist is thrown away; the call matters for its exception.
    existing(session, projectId);
}

Response ProjectChecklists::toggle(
    const Session &session, std::int64_t projectId, const QString &item)
{
    Change change = existing(session, projectId);
    const std::string key = item.toStdString();
    if (!isFixedItem(key))
        throw ApiError::notFound();
    Json &checklist = change.checklist;
    // Flips the stored flag, so the same request sent twice ends where it began. Ticking stamps
    // who and when; unticking sets both stamps to null.
    const bool done = !flagOf(checklist, key.c_str());
    checklist[key] = done;
    checklist[key + "_at"] = done ? Json(change.now) : Json();
    checklist[key + "_by_name"] = done ? Json(change.who) : Json();
    addHistory(checklist, key, key, done, change.who);
    return saved(projectId, change);
}

Response ProjectChecklists::ignore(
    const Session &session, std::int64_t projectId, const QString &item)
{
    Change change = existing(session, projectId);
    const std::string key = item.toStdString();
    if (!isFixedItem(key))
        throw ApiError::notFound();
    // One call adds the entry and the next removes it. The item's own flag stays as it was, and
    // nothing goes into the history.
    Json &ignored = change.checklist["ignored_items"];
    if (ignored.contains(key))
        ignored.erase(key);
    else
        ignored[key] = Json { { "ignored_at", change.now }, { "ignored_by_name", change.who } };
    return saved(projectId, change);
}

// Returns how many items were added. Each one is in the checklist before the next is compared, so
// repeats within `items` are caught too: A/x, A/x, A/y and a nameless entry, put to an empty
// checklist, give 2.
int ProjectChecklists::addLackedItems(Json &checklist, const Json &items, const std::string &now)
{
    int added = 0;
    for (const Json &item : items) {
        const std::string name = item.is_object() ? textOf(item, "name") : std::string();
        if (name.empty() || hasCustomItem(checklist, name, textOf(item, "category")))
            continue;
        checklist["custom_items"].push_back(
            Json { { "id", toStd(QUuid::createUuid().toString(QUuid::WithoutBraces)) },
                { "name", name }, { "category", textOf(item, "category") }, { "completed", false },
                { "ignored", false }, { "created_at", now } });
        ++added;
    }
    return added;
}

Response ProjectChecklists::applyTemplate(
    const Session &session, std::int64_t projectId, const Request &request)
{
    Change change = existing(session, projectId);
    const Json body = parseObjectBody(request.body);
    const int added
        = addLackedItems(change.checklist, body.value("items", Json::array()), change.now);
    // Saved even when nothing was added; the answer holds the count instead of the checklist.
    save(change.companyId, projectId, change.checklist);
    return Response::ok(Json { { "items_added", added } });
}

void ProjectChecklists::takeItems(std::int64_t companyId, std::int64_t projectId, const Json &items)
{
    Json checklist = stored(companyId, projectId).value_or(freshChecklist());
    // A project without a checklist stays without one when `items` brings nothing to add.
    if (addLackedItems(checklist, items, nowText()) > 0)
        save(companyId, projectId, checklist);
}

Response ProjectChecklists::addCustomItem(
    const Session &session, std::int64_t projectId, const Request &request)
{
    Change change = existing(session, projectId);
    const Json body = parseObjectBody(request.body);
    // Trimmed first, so a name of only spaces is refused as empty. Unlike a template's item, one
    // added here may repeat an existing name and category.
    const std::string name = QString::fromStdString(textOf(body, "name")).trimmed().toStdString();
    if (name.empty())
        throw ApiError::validation({ { "name", "Give the item a name." } });
    Json item { { "id", toStd(QUuid::createUuid().toString(QUuid::WithoutBraces)) },
        { "name", name }, { "completed", false }, { "ignored", false },
        { "created_at", change.now }, { "created_by_name", change.who } };
    for (const char *key : { "category", "deadline", "assigned_to_id", "assigned_to_name",
             "assigned_to_avatar", "options", "icon", "color" }) {
        if (body.contains(key))
            item[key] = body[key];
    }
    change.checklist["custom_items"].push_back(std::move(item));
    return saved(projectId, change);
}

Response ProjectChecklists::removeCustomItem(
    const Session &session, std::int64_t projectId, const QString &itemId)
{
    Change change = existing(session, projectId);
    Json &checklist = change.checklist;
    // Called for its 404 alone: without it, an unknown id would rebuild the same list and answer
    // as if something had been removed.
    customItem(checklist, itemId);
    Json kept = Json::array();
    for (Json &item : checklist["custom_items"]) {
        if (textOf(item, "id") != itemId.toStdString())
            kept.push_back(std::move(item));
    }
    checklist["custom_items"] = std::move(kept);
    return saved(projectId, change);
}

Response ProjectChecklists::changeCustomItem(const Session &session, std::int64_t projectId,
    const QString &itemId, const QString &action, const Request &request)
{
    Change change = existing(session, projectId);
    Json &checklist = change.checklist;
    Json &item = *customItem(checklist, itemId);
    if (action == u"toggle") {
        const bool done = !flagOf(item, "completed");
        item["completed"] = done;
        item["completed_at"] = done ? Json(change.now) : Json();
        item["completed_by_name"] = done ? Json(change.who) : Json();
        // Of the three actions only the toggle is logged. The id serves as the field name, which
        // tells items of the same name apart.
        addHistory(checklist, textOf(item, "id"), textOf(item, "name"), done, change.who);
    } else if (action == u"ignore") {
        const bool ignored = !flagOf(item, "ignored");
        item["ignored"] = ignored;
        item["ignored_at"] = ignored ? Json(change.now) : Json();
        item["ignored_by_name"] = ignored ? Json(change.who) : Json();
    } else if (action == u"option") {
        const Json body = parseObjectBody(request.body);
        // An absent option stores null, which clears an earlier choice.
        item["selected_option"] = body.value("option", Json());
    } else {
        // Thrown before `saved`, so an unknown action writes nothing.
        throw ApiError::notFound();
    }
    return saved(projectId, change);
}

} // namespace backend
