/*
 * Answers the requests that attach files, folders and drawings to a project, and sums up its
 * newest countertop drawing. The id comes in as text and requireProject turns it into a number;
 * uploadFiles, createFolder and drawings take that number and do not look the project up again.
 * File and folder records sit in scopes made of company and project, while drawings sit in one
 * scope per company and point to their project through project_id. Refused input leaves as a
 * thrown ApiError, so a Response that is returned is a success.
 */
#include "backend/files/project_uploads.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"

#include <QMimeDatabase>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Passed as the limit of the listing, so it bounds both what drawings answers and what
// latestCountertopDrawing searches.
constexpr std::int64_t kAllDrawings = 1000;

RecordScope foldersOf(std::int64_t companyId, std::int64_t projectId)
{
    // The project is part of the scope, so looking up a folder id here also checks that the folder
    // belongs to this project.
    return { companyId, "projects/folders", projectId };
}

QString formText(const QList<FormPart> &parts, const QString &name)
{
    // The first matching part wins. A part with a file name is passed over even if its field name
    // matches, so file bytes are not read as text. A missing field and a blank one both give an
    // empty text.
    for (const FormPart &part : parts) {
        if (part.name == name && !part.fileName)
            return QString::fromUtf8(part.data).trimmed();
    }
    return {};
}

std::vector<Json> projectDrawings(Records &records, std::int64_t companyId, std::int64_t projectId)
{
    ListQuery query;
    query.equals = { { "project_id", std::to_string(projectId) } };
    query.limit = kAllDrawings;
    return records.list(scopeOf(companyId, "drawings"), query).items;
}

// A drawing with an empty type counts as a countertop too.
bool isCountertop(const Json &drawing)
{
    const std::string type = textOf(drawing, "type");
    return type.empty() || type == "countertop";
}

// An id of an area as the client names it: text or a whole number.
std::string areaIdText(const Json &value)
{
    if (value.is_string())
        return value.get<std::string>();
    // The number 7 and the text "7" both give "7", so an area is found whichever form the client
    // or the record uses. Other values, such as 7.5 or null, give an empty text, which renameAreas
    // refuses in a change.
    if (value.is_number_integer())
        return std::to_string(value.get<std::int64_t>());
    return {};
}

} // namespace

std::int64_t ProjectUploads::requireProject(std::int64_t companyId, const QString &id)
{
    // Text that is no id gets the same 404 as an unknown project.
    const auto projectId = parseId(id);
    if (!projectId)
        throw ApiError::notFound();
    requireRecord(_records, scopeOf(companyId, "projects"), *projectId);
    return *projectId;
}

// Turns an optional folder id into the text kept in a file record: 12 becomes "12", no id stays
// empty, and an id outside this project's folders is refused.
std::optional<QString> ProjectUploads::checkedFolder(
    std::int64_t companyId, std::int64_t projectId, const std::optional<std::int64_t> &id)
{
    if (!id)
        return std::nullopt;
    if (!_records.find(foldersOf(companyId, projectId), *id))
        throw ApiError::validation({ { "folder_id", "The folder is not one of this project's." } });
    return QString::number(*id);
}

Response ProjectUploads::uploadFiles(
    std::int64_t companyId, std::int64_t projectId, const Request &request)
{
    // The form is dereferenced here, so the caller must pass a request that carries one.
    const QList<FormPart> &parts = *request.form;
    const QString folderText = formText(parts, u"folder_id"_s);
    std::optional<std::int64_t> folderId;
    if (!folderText.isEmpty()) {
        folderId = parseId(folderText);
        if (!folderId)
            throw ApiError::validation(
                { { "folder_id", "The folder is not one of this project's." } });
    }
    // The folder is checked before the first part is stored, so a wrong folder leaves neither
    // stored files nor records behind.
    const std::optional<QString> folder = checkedFolder(companyId, projectId, folderId);
    const QMimeDatabase types;
    Json files = Json::array();
    for (const FormPart &part : parts) {
        if (!part.fileName || (part.name != u"files[]" && part.name != u"files"))
            continue;
        FormPart typed = part;
        // The type is worked out from the bytes and replaces the one the client declared, both in
        // what is handed to the store and in is_image below.
        typed.contentType = types.mimeTypeForData(part.data).name().toUtf8();
        const Json stored = _uploads.store(companyId, typed, u"projects"_s);
        Json fields { { "name", stored["name"] }, { "original_name", stored["name"] },
            { "url", stored["url"] }, { "path", stored["path"] }, { "size", stored["size"] },
            { "mime_type", stored["mime_type"] },
            { "is_image", typed.contentType.startsWith("image/") } };
        // The key is written even without a folder, as null.
        fields["folder_id"] = folder ? Json(folder->toStdString()) : Json();
        files.push_back(_records.insert({ companyId, "projects/files", projectId }, fields));
    }
    // Reached with an empty list when no part had both a file name and one of the two field names;
    // nothing has been stored then.
    if (files.empty())
        throw ApiError::validation({ { "files", "Choose at least one file to upload." } });
    return Response::ok(Json { { "files", std::move(files) } });
}

Response ProjectUploads::createFolder(
    std::int64_t companyId, std::int64_t projectId, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const std::string name = QString::fromStdString(textOf(body, "name")).trimmed().toStdString();
    if (name.empty() || name.size() > 255)
        throw ApiError::validation(
            { { "name", "The folder needs a name of up to 255 characters." } });
    std::optional<std::int64_t> parentId;
    // A parent that is absent or null makes a top-level folder; one that is present but unreadable
    // is refused instead of being ignored.
    if (const auto found = body.find("parent_id"); found != body.end() && !found->is_null()) {
        parentId = idOf(body, "parent_id");
        if (!parentId)
            throw ApiError::validation(
                { { "parent_id", "The parent is not a folder of this project." } });
    }
    if (parentId && !_records.find(foldersOf(companyId, projectId), *parentId))
        throw ApiError::validation(
            { { "parent_id", "The parent is not a folder of this project." } });
    Json fields { { "name", name } };
    fields["parent_id"] = parentId ? Json(std::to_string(*parentId)) : Json();
    return Response::ok(_records.insert(foldersOf(companyId, projectId), fields));
}

Response ProjectUploads::drawings(std::int64_t companyId, std::int64_t projectId)
{
    Json listed = Json::array();
    for (Json &drawing : projectDrawings(_records, companyId, projectId))
        listed.push_back(std::move(drawing));
    return Response::ok(Json { { "data", std::move(listed) } });
}

std::optional<Response> ProjectUploads::renameAreas(
    std::int64_t companyId, const QString &drawingId, const Request &request)
{
    // Returning nothing hands the request back to the caller. This happens before the drawing is
    // looked up, so a body with areas and any other key gets no 404 from here.
    if (request.form)
        return std::nullopt;
    const Json body = parseObjectBody(request.body);
    if (body.size() != 1 || !body.contains("areas"))
        return std::nullopt;
    const auto id = parseId(drawingId);
    if (!id)
        throw ApiError::notFound();
    const RecordScope scope = scopeOf(companyId, "drawings");
    Json drawing = requireRecord(_records, scope, *id);
    // The drawing must also hang on an existing project of the company; otherwise it is answered
    // as not found.
    const auto projectId = idOf(drawing, "project_id");
    if (!projectId || !_records.find(scopeOf(companyId, "projects"), *projectId))
        throw ApiError::notFound();
    const Json &changes = body["areas"];
    // The names are changed in this copy and written once after the loop, so one bad entry refuses
    // the whole request and leaves the stored drawing as it was. If two changes name the same
    // area, the later one wins.
    Json areas = drawing.value("areas", Json::array());
    if (!changes.is_array() || !areas.is_array())
        throw ApiError::validation({ { "areas", "Give the areas as a list of id and name." } });
    for (const Json &change : changes) {
        const std::string areaId = change.is_object() ? areaIdText(change.value("id", Json())) : "";
        const auto name = change.is_object() ? change.find("name") : change.end();
        if (areaId.empty() || name == change.end() || !name->is_string())
            throw ApiError::validation({ { "areas", "Each area needs its id and a name." } });
        auto area = std::find_if(areas.begin(), areas.end(), [&areaId](const Json &candidate) {
            return candidate.is_object() && areaIdText(candidate.value("id", Json())) == areaId;
        });
        if (area == areas.end())
            throw ApiError::validation({ { "areas", "The drawing has no area " + areaId + "." } });
        (*area)["name"] = *name;
    }
    return Response::ok(*_records.update(scope, *id, Json { { "areas", std::move(areas) } }));
}

// Takes the highest id as the newest. With countertops 4 and 7 and a drawing 9 of another type, 4
// is taken first, 9 is skipped and 7 replaces 4. Since newest starts at 0, only ids above 0 can be
// chosen.
Json ProjectUploads::latestCountertopDrawing(
    Records &records, std::int64_t companyId, std::int64_t projectId)
{
    Json latest;
    std::int64_t newest = 0;
    for (Json &drawing : projectDrawings(records, companyId, projectId)) {
        const std::int64_t id = recordId(drawing);
        if (isCountertop(drawing) && id > newest) {
            newest = id;
            latest = std::move(drawing);
        }
    }
    if (latest.is_null())
        return latest;
    // Missing fields get defaults, so the summary has the same three keys for every drawing.
    return Json { { "id", latest["id"] },
        { "total_area_sqft", latest.value("total_area_sqft", Json()) },
        { "areas", latest.value("areas", Json::array()) } };
}

} // namespace backend
