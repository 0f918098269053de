/*
 * Lists, shows, adds, changes and removes the punch items of one project, kept as JSON records.
 * Each operation starts with itemsOf(), which checks the session's company and the project and
 * returns the scope that every later record call uses. Bodies are parsed only after that, and
 * their errors gather in a FieldReader that throws before anything is written.
 */
#include "backend/projects/punch_list.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The limit list() passes so that one query brings the whole list; a project with more items than
// this would have its list cut there.
constexpr std::int64_t kAllItems = 100000;

/// Copies the optional texts of `body` that are given into `fields`, collecting errors.
void copyTexts(FieldReader &reader, Json &fields, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        // Two layers of optional: the outer is empty when there is nothing to copy, the inner when
        // the key was given as null. {"location": null} therefore sets location to null, while {}
        // leaves the key out of `fields`.
        if (const auto text = reader.optionalText(key)) {
            if (*text)
                fields[key] = **text;
            else
                fields[key] = nullptr;
        }
    }
}

// An item id that is no number names no item.
std::int64_t punchItemIdOf(const QString &text)
{
    const auto id = parseId(text);
    if (!id)
        throw ApiError::notFound();
    return *id;
}

} // namespace

// The project is looked up within the session's company, so another company's project id does not
// get past this point. The returned scope carries the project's id as parent, which keeps an item
// id from reaching into a different project.
RecordScope PunchList::itemsOf(const Session &session, const QString &projectId)
{
    const std::int64_t companyId = requireCompany(session);
    const auto project = parseId(projectId);
    if (!project)
        throw ApiError::notFound();
    // Called for its failure alone; the record it returns is not needed.
    requireRecord(_records, scopeOf(companyId, "projects"), *project);
    return { companyId, "projects/punch-items", *project };
}

void PunchList::refuseMethod(
    const Session &session, const QString &projectId, const QString &itemId)
{
    // Checked before the 405, so a project that cannot be found is reported as such first. The
    // item's id is only parsed, not looked up.
    itemsOf(session, projectId);
    if (!itemId.isNull())
        punchItemIdOf(itemId);
    throw ApiError(405, "method_not_allowed", "This method is not allowed.");
}

Response PunchList::show(const Session &session, const QString &projectId, const QString &itemId)
{
    const RecordScope items = itemsOf(session, projectId);
    return Response::ok(requireRecord(_records, items, punchItemIdOf(itemId)));
}

Response PunchList::remove(const Session &session, const QString &projectId, const QString &itemId)
{
    const RecordScope items = itemsOf(session, projectId);
    const std::int64_t id = punchItemIdOf(itemId);
    // Read before the removal, because the photo addresses are needed afterwards and are gone with
    // the record.
    const Json item = requireRecord(_records, items, id);
    // False here means the item vanished after it was read; the photos are then left alone.
    if (!_records.remove(items, id, session.userId))
        throw ApiError::notFound();
    for (const char *photo : { "photo_url", "fix_photo_url" })
        _uploads.discard(items.companyId, textOf(item, photo));
    return Response::ok(Json { { "success", true } });
}

Response PunchList::list(const Session &session, const QString &projectId)
{
    const RecordScope items = itemsOf(session, projectId);
    ListQuery all;
    all.limit = kAllItems;
    // Starts as an array so that a project without items answers "items": [] and not null.
    Json listed = Json::array();
    for (Json &item : _records.list(items, all).items)
        listed.push_back(std::move(item));
    return Response::ok(Json { { "items", std::move(listed) } });
}

Response PunchList::add(const Session &session, const QString &projectId, const Request &request)
{
    const RecordScope items = itemsOf(session, projectId);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    Json fields = Json::object();
    // A bad description is noted in the reader and does not stop here, so errors in the other
    // texts are reported along with it.
    if (const auto description = reader.requiredText("description", 2000))
        fields["description"] = *description;
    copyTexts(reader, fields, { "location", "photo_url" });
    reader.throwIfFailed();
    // Set by the server; a status sent in the body is not read.
    fields["status"] = "open";
    return Response::ok(_records.insert(items, fields), 201);
}

Response PunchList::change(
    const Session &session, const QString &projectId, const QString &itemId, const Request &request)
{
    const RecordScope items = itemsOf(session, projectId);
    const std::int64_t item = punchItemIdOf(itemId);
    requireRecord(_records, items, item);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    Json fields = Json::object();
    // Absent leaves the description as it is, but once the key is present it must pass the same
    // check as for a new item, so it cannot be emptied.
    if (body.contains("description")) {
        if (const auto description = reader.requiredText("description", 2000))
            fields["description"] = *description;
    }
    copyTexts(reader, fields, { "location", "photo_url", "fix_note", "fix_photo_url" });
    if (body.contains("status")) {
        const std::string status = textOf(body, "status");
        if (status != "open" && status != "done")
            reader.fail("status", "The status must be open or done.");
        // A refused status lands in `fields` too, which does no harm because throwIfFailed() below
        // ends the call before the update.
        fields["status"] = status;
        // Closing stamps when the item was fixed; reopening clears it.
        fields["fixed_at"] = status == "done" ? Json(nowText()) : Json(nullptr);
    }
    // Has to stay ahead of the update, so that a body with one bad field changes nothing.
    reader.throwIfFailed();
    return Response::ok(*_records.update(items, item, fields));
}

} // namespace backend
