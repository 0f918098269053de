/*
 * Routes the punch-item paths of a project and serves them from a collection nested under that
 * project. handle settles the path's shape, then the company, then the project, and builds from
 * them one scope that every later read and write uses, so an item is reached only through its own
 * project. add and change gather the accepted fields and the errors side by side, and throw the
 * errors together before anything is written.
 */
#include "backend/punch_list.h"

#include "backend/json_text.h"
#include "backend/sales_support.h"
#include "backend/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Replaces the list query's own limit, so one answer holds a project's items up to this count.
constexpr std::int64_t kAllItems = 100000;

/// Copies the optional texts of `body` that are given into `fields`, collecting errors.
void copyTexts(FieldReader &reader, Json &fields, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        // Two layers of optional: an empty outer one leaves the key out of `fields`, while an
        // empty inner one stores null, which is how a change clears a text.
        if (const auto text = reader.optionalText(key)) {
            if (*text)
                fields[key] = **text;
            else
                fields[key] = nullptr;
        }
    }
}

} // namespace

std::optional<Response> PunchList::handle(
    const Session &session, const Request &request, const QStringList &path)
{
    // "projects/12/punch-items" has 3 parts and an item's path 4. Any other shape returns nothing,
    // so the caller can try elsewhere; past this point the request ends in a response or an error.
    if (path.size() < 3 || path.size() > 4 || path.at(0) != u"projects"
        || path.at(2) != u"punch-items")
        return std::nullopt;
    const std::int64_t companyId = requireCompany(session);
    const auto projectId = parseId(path.at(1));
    if (!projectId)
        throw ApiError::notFound();
    requireRecord(_records, scopeOf(companyId, "projects"), *projectId);
    const RecordScope items { companyId, "projects/punch-items", *projectId };
    const QByteArray &method = request.method;
    if (path.size() == 3) {
        if (method == "GET")
            return list(items);
        if (method == "POST")
            return add(items, request);
        throw ApiError(405, "method_not_allowed", "This method is not allowed.");
    }
    const auto itemId = parseId(path.at(3));
    if (!itemId)
        throw ApiError::notFound();
    if (method == "GET")
        return Response::ok(requireRecord(_records, items, *itemId));
    if (method == "PUT" || method == "PATCH")
        return change(items, *itemId, request);
    if (method == "DELETE") {
        if (!_records.remove(items, *itemId, session.userId))
            throw ApiError::notFound();
        return Response::ok(Json { { "success", true } });
    }
    throw ApiError(405, "method_not_allowed", "This method is not allowed.");
}

Response PunchList::list(const RecordScope &items)
{
    ListQuery all;
    all.limit = kAllItems;
    Json listed = Json::array();
    for (Json &item : _records.list(items, all).items)
        listed.push_back(std::move(item));
    return Response::ok(Json { { "items", std::move(listed) } });
}

Response PunchList::add(const RecordScope &items, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    Json fields = Json::object();
    if (const auto description = reader.requiredText("description", 2000))
        fields["description"] = *description;
    copyTexts(reader, fields, { "location", "photo_url" });
    reader.throwIfFailed();
    // The body's own status is not read here: an item sent with "done" is still stored as open.
    fields["status"] = "open";
    return Response::ok(_records.insert(items, fields), 201);
}

Response PunchList::change(const RecordScope &items, std::int64_t itemId, const Request &request)
{
    // Comes before the body is parsed, so an unknown item is reported as such and not as a faulty
    // body. The dereference of the update's result at the end also counts on the item being there.
    requireRecord(_records, items, itemId);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    Json fields = Json::object();
    // A change may leave the description out, but one that is sent must pass the same check as on
    // creation.
    if (body.contains("description")) {
        if (const auto description = reader.requiredText("description", 2000))
            fields["description"] = *description;
    }
    copyTexts(reader, fields, { "location", "photo_url", "fix_note", "fix_photo_url" });
    if (body.contains("status")) {
        const std::string status = textOf(body, "status");
        if (status != "open" && status != "done")
            reader.fail("status", "The status must be open or done.");
        fields["status"] = status;
        // Closing stamps when the item was fixed; reopening clears it.
        fields["fixed_at"] = status == "done" ? Json(nowText()) : Json(nullptr);
    }
    // A refused status is already in `fields` by now, so this throw has to stay ahead of the
    // update.
    reader.throwIfFailed();
    return Response::ok(*_records.update(items, itemId, fields));
}

} // namespace backend
