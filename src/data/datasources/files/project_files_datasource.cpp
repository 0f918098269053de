/*
 * Lists, uploads, changes and deletes the stored files and folders of a project, client, account,
 * activity or piece, and reads and updates drawings. A FileOwner is first turned into a path by
 * the URL helpers, an update is turned into a JSON body by the body helpers, and the reply is read
 * into the model types. Each method does this inside one coroutine passed to apiCall, so failures
 * of building, sending and reading all arise within that call. The inner coroutines refer to the
 * outer method's parameters, which therefore are taken by value and live until the call has been
 * awaited.
 */
#include "data/datasources/files/project_files_datasource.h"

#include "core/errors/finite_json.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/requests/request_values.h"
#include "data/wire/reply_shapes.h"

#include <QHash>

using namespace Qt::StringLiterals;
using replyshape::Json;

namespace crmfiles {
namespace {

// Where the owner's files live: the first owner id given wins, in the order piece, client,
// account, activity; the project's own files otherwise.
QString filesUrl(const FileOwner &owner)
{
    if (owner.pieceId)
        return ApiConstants::pieceFiles(*owner.pieceId);
    if (owner.clientId)
        return ApiConstants::clientDocuments(*owner.clientId);
    if (owner.accountId)
        return ApiConstants::accountFiles(*owner.accountId);
    if (owner.activityId)
        return ApiConstants::activityFiles(*owner.activityId);
    return ApiConstants::projectFiles(owner.projectId);
}

// Must test the owner ids in the same order as filesUrl, or a file listed under one owner would be
// changed under another. An owner with piece "5" and client "7" gives the piece's path in both.
QString fileByIdUrl(const FileOwner &owner, const QString &fileId)
{
    if (owner.pieceId)
        return ApiConstants::pieceFileById(*owner.pieceId, fileId);
    if (owner.clientId)
        return ApiConstants::clientDocumentById(*owner.clientId, fileId);
    if (owner.accountId)
        return ApiConstants::accountFileById(*owner.accountId, fileId);
    if (owner.activityId)
        return ApiConstants::activityFileById(*owner.activityId, fileId);
    return ApiConstants::projectFileById(owner.projectId, fileId);
}

// Folders never belong to a piece.
QString foldersUrl(const FileOwner &owner)
{
    // A piece id is not looked at: an owner with only a piece and a project gets the project's
    // folders, and one with a piece and a client gets the client's.
    if (owner.clientId)
        return ApiConstants::clientDocumentFolders(*owner.clientId);
    if (owner.accountId)
        return ApiConstants::accountFolders(*owner.accountId);
    if (owner.activityId)
        return ApiConstants::activityFolders(*owner.activityId);
    return ApiConstants::projectFolders(owner.projectId);
}

// Keeps the order of foldersUrl, so that a folder is changed and deleted under the owner it was
// created for.
QString folderByIdUrl(const FileOwner &owner, const QString &folderId)
{
    if (owner.clientId)
        return ApiConstants::clientDocumentFolderById(*owner.clientId, folderId);
    if (owner.accountId)
        return ApiConstants::accountFolderById(*owner.accountId, folderId);
    if (owner.activityId)
        return ApiConstants::activityFolderById(*owner.activityId, folderId);
    return ApiConstants::projectFolderById(owner.projectId, folderId);
}

// The content type of an upload, by the text after the name's last dot (the whole name when it
// has none).
QByteArray mimeTypeOf(const QString &fileName)
{
    // Built once, on the first call. Keys must be lower case, because the lookup below lowers the
    // extension first.
    static const QHash<QString, QByteArray> types {
        { u"jpg"_s, "image/jpeg" },
        { u"jpeg"_s, "image/jpeg" },
        { u"png"_s, "image/png" },
        { u"gif"_s, "image/gif" },
        { u"webp"_s, "image/webp" },
        { u"heic"_s, "image/heic" },
        { u"heif"_s, "image/heif" },
        { u"svg"_s, "image/svg+xml" },
        { u"pdf"_s, "application/pdf" },
        { u"doc"_s, "application/msword" },
        { u"docx"_s, "application/vnd.openxmlformats-officedocument.wordprocessingml.document" },
        { u"xls"_s, "application/vnd.ms-excel" },
        { u"xlsx"_s, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" },
        { u"ppt"_s, "application/vnd.ms-powerpoint" },
        { u"pptx"_s, "application/vnd.openxmlformats-officedocument.presentationml.presentation" },
        { u"dxf"_s, "application/dxf" },
        { u"dwg"_s, "application/acad" },
        { u"zip"_s, "application/zip" },
        { u"rar"_s, "application/x-rar-compressed" },
        { u"txt"_s, "text/plain" },
        { u"csv"_s, "text/csv" },
    };
    // "Plan.V2.PDF" gives "pdf" and so application/pdf. "README" has no dot, is looked up as
    // "readme" and falls to the default, as does "scan.", whose extension is empty.
    const QString extension = fileName.section(u'.', -1).toLower();
    return types.value(extension, "application/octet-stream");
}

// Builds one form for all the files. The folder is a field of its own and is left out when no id
// is given, while the files repeat the field name `files[]`. Each content type comes from the
// file's name; the bytes are not examined.
http::FormData uploadForm(const QList<FileToUpload> &files, const std::optional<QString> &folderId)
{
    http::FormData form;
    if (folderId)
        form.addField(u"folder_id"_s, *folderId);
    for (const FileToUpload &file : files)
        form.addFile(
            u"files[]"_s, http::FormFile::fromBytes(file.bytes, file.name, mimeTypeOf(file.name)));
    return form;
}

// The stored files: `data` itself when it is a list, its `files` when it is an object.
QList<ProjectFile> uploadedFiles(const Json &body)
{
    jsonio::requireObject(body, "reply body");
    const Json *data = jsonio::find(body, "data");
    QList<ProjectFile> files;
    // `{"data": [a, b]}` gives two files and `{"data": {"files": [a]}}` gives one. A `data` that
    // is missing or of another shape, such as a text, gives an empty list and no failure.
    if (data && data->is_array()) {
        for (const Json &element : *data)
            files.append(ProjectFile::fromJson(element));
    } else if (data && data->is_object()) {
        for (const Json *element : replyshape::memberElements(*data, "files"))
            files.append(ProjectFile::fromJson(*element));
    }
    return files;
}

// Builds a body with only the fields to change. The folder, category and expiry have three states:
// a value is sent, the `set` flag without a value sends null, and neither leaves the key out. With
// category "Photos" the body holds "Photos", with only setCategory it holds null, and otherwise it
// has no `category`. When both are given the value wins.
Json fileUpdateBody(const ProjectFileUpdate &update)
{
    Json body = Json::object();
    if (update.name)
        body["name"] = *update.name;
    if (update.folderId)
        body["folder_id"] = *update.folderId;
    else if (update.setFolderId)
        body["folder_id"] = nullptr;
    // Notes carry their state in an enum instead of a flag; any state other than Set and Clear
    // leaves the key out.
    if (update.notesChange == FileNotesChange::Set)
        body["notes"] = update.notes;
    else if (update.notesChange == FileNotesChange::Clear)
        body["notes"] = nullptr;
    if (update.category)
        body["category"] = *update.category;
    else if (update.setCategory)
        body["category"] = nullptr;
    if (update.expiresAt)
        body["expires_at"] = crmvalues::plainDate(*update.expiresAt);
    else if (update.setExpiresAt)
        body["expires_at"] = nullptr;
    // Tests whether a choice was given, not what it is, so an explicit false is sent too.
    if (update.clientVisible)
        body["client_visible"] = *update.clientVisible;
    return body;
}

// Follows fileUpdateBody: the parent can be set, sent as null or left out, while the name and
// visibility can only be set or left out. An update with none of them gives an empty object.
Json folderUpdateBody(const ProjectFolderUpdate &update)
{
    Json body = Json::object();
    if (update.name)
        body["name"] = *update.name;
    if (update.parentId)
        body["parent_id"] = *update.parentId;
    else if (update.setParentId)
        body["parent_id"] = nullptr;
    if (update.clientVisible)
        body["client_visible"] = *update.clientVisible;
    return body;
}

// A missing count reads as 0 and a missing title as empty text; the id has no such default.
InventoryGroup inventoryGroup(const Json &item)
{
    jsonio::requireObject(item, "inventory item");
    return { .filesCount = jsonio::readIntOr(item, "files_count", 0),
        .id = jsonio::readIdText(item, "id"),
        .title = jsonio::readStringOr(item, "title", QString()) };
}

} // namespace
} // namespace crmfiles

ProjectFilesDataSource::ProjectFilesDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<ProjectFilesResponse> ProjectFilesDataSource::getProjectFiles(FileOwner owner)
{
    auto call = apiCall([this, &owner]() -> QCoro::Task<ProjectFilesResponse> {
        const QString path = crmfiles::filesUrl(owner);
        // Read in place: a copy of a large listing's reply costs as much as reading it.
        const auto response = co_await _client->getShared(path);
        // `response` keeps the body alive while fromJson reads from it by reference.
        co_return ProjectFilesResponse::fromJson(replyshape::dataOrBody(response->data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<InventoryGroup>> ProjectFilesDataSource::getProjectInventoryFiles(
    QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<QList<InventoryGroup>> {
        const QString path = ApiConstants::projectInventoryFiles(projectId);
        const http::Response response = co_await _client->get(path);
        QList<InventoryGroup> groups;
        // The elements are pointers into `response`, which has to outlive the loop; inventoryGroup
        // turns each into a value of its own.
        for (const Json *item :
            replyshape::memberElements(replyshape::dataOrBody(response.data), "items"))
            groups.append(crmfiles::inventoryGroup(*item));
        co_return groups;
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectFolder> ProjectFilesDataSource::getOrCreateActivityFolder(
    QString activityId, std::optional<QString> projectId)
{
    auto call = apiCall([this, &activityId, &projectId]() -> QCoro::Task<ProjectFolder> {
        // Declared ahead of the branches so that both replies are read by the same line at the
        // end.
        http::Response response;
        if (projectId) {
            const QString path = ApiConstants::projectActivityFolder(*projectId);
            // nlohmann::json takes the outer braces around a key and value pair as an object, so
            // activity "12" gives `{"activity_id": "12"}`.
            const Json body { { "activity_id", activityId } };
            response = co_await _client->post(path, body);
        } else {
            // Without a project the activity is named in the path, and the POST has no body.
            const QString path = ApiConstants::activityRootFolder(activityId);
            response = co_await _client->post(path);
        }
        co_return ProjectFolder::fromJson(replyshape::namedRecord(response.data, "folder"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<ProjectFile>> ProjectFilesDataSource::uploadProjectFiles(
    QList<FileToUpload> files, FileOwner owner, std::optional<QString> folderId)
{
    auto call = apiCall([this, &files, &owner, &folderId]() -> QCoro::Task<QList<ProjectFile>> {
        const QString path = crmfiles::filesUrl(owner);
        // All files travel in one request, so they are stored or refused by a single reply. An
        // empty list is not stopped here and is sent as a form without files.
        http::FormData form = crmfiles::uploadForm(files, folderId);
        // The form is moved into the call and must not be used after this line.
        const http::Response response = co_await _client->postFormData(path, std::move(form));
        co_return crmfiles::uploadedFiles(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectFile> ProjectFilesDataSource::updateProjectFile(
    FileOwner owner, ProjectFileUpdate update)
{
    auto call = apiCall([this, &owner, &update]() -> QCoro::Task<ProjectFile> {
        const QString path = crmfiles::fileByIdUrl(owner, update.fileId);
        // The file's id goes into the path only; the body holds just the changes.
        const Json body = crmfiles::fileUpdateBody(update);
        const http::Response response = co_await _client->put(path, body);
        co_return ProjectFile::fromJson(replyshape::namedRecord(response.data, "file"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> ProjectFilesDataSource::deleteProjectFile(FileOwner owner, QString fileId)
{
    auto call = apiCall([this, &owner, &fileId]() -> QCoro::Task<> {
        const QString path = crmfiles::fileByIdUrl(owner, fileId);
        // The reply is not read: the deletion counts as done once the request has not failed.
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

// Takes a project id and not a FileOwner, so it reaches only files stored under a project; files
// of other owners are deleted one at a time with deleteProjectFile.
QCoro::Task<> ProjectFilesDataSource::deleteProjectFilesBulk(QStringList fileIds, QString projectId)
{
    auto call = apiCall([this, &fileIds, &projectId]() -> QCoro::Task<> {
        const QString path = ApiConstants::projectFilesBulkDelete(projectId);
        // Starting from an array keeps an empty list as `[]`; a default-made value would be sent
        // as null.
        Json ids = Json::array();
        for (const QString &id : fileIds)
            ids.push_back(id);
        const Json body { { "file_ids", ids } };
        co_await _client->post(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<ProjectFolder> ProjectFilesDataSource::createProjectFolder(
    FileOwner owner, QString name, std::optional<QString> parentId)
{
    auto call = apiCall([this, &owner, &name, &parentId]() -> QCoro::Task<ProjectFolder> {
        const QString path = crmfiles::foldersUrl(owner);
        Json body { { "name", name } };
        // A folder without a parent is created by leaving the key out: the name "Plans" alone
        // gives `{"name": "Plans"}`, and with parent "9" `parent_id` is added.
        if (parentId)
            body["parent_id"] = *parentId;
        const http::Response response = co_await _client->post(path, body);
        co_return ProjectFolder::fromJson(replyshape::namedRecord(response.data, "folder"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectFolder> ProjectFilesDataSource::updateProjectFolder(
    FileOwner owner, ProjectFolderUpdate update)
{
    auto call = apiCall([this, &owner, &update]() -> QCoro::Task<ProjectFolder> {
        const QString path = crmfiles::folderByIdUrl(owner, update.folderId);
        // Moving and renaming share this one request, since the body holds whichever of the
        // changes were given.
        const Json body = crmfiles::folderUpdateBody(update);
        const http::Response response = co_await _client->put(path, body);
        co_return ProjectFolder::fromJson(replyshape::namedRecord(response.data, "folder"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> ProjectFilesDataSource::deleteProjectFolder(FileOwner owner, QString folderId)
{
    auto call = apiCall([this, &owner, &folderId]() -> QCoro::Task<> {
        // Built from folderByIdUrl, so a piece id in the owner has no effect here either.
        const QString path = crmfiles::folderByIdUrl(owner, folderId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<QList<ProjectFilesDataSource::Json>> ProjectFilesDataSource::getProjectDrawings(
    QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<QList<Json>> {
        const QString path = ApiConstants::projectDrawings(projectId);
        const http::Response response = co_await _client->get(path);
        jsonio::requireObject(response.data, "reply body");
        QList<Json> drawings;
        // The list sits two levels deep, as in `{"data": {"data": [a, b]}}`: the outer `data` is
        // the page and the inner one its drawings.
        const Json *page = jsonio::find(response.data, "data");
        // A reply without a page gives no drawings, whereas a page that is not an object is a type
        // failure.
        if (!page)
            co_return drawings;
        // Each drawing is copied into the result, because the pointers refer into `response`,
        // which is gone when the coroutine ends.
        for (const Json *drawing :
            replyshape::memberElements(jsonio::requireObject(*page, "data"), "data"))
            drawings.append(*drawing);
        co_return drawings;
    });
    co_return co_await std::move(call);
}

// Saves a drawing and gives back the one the backend replies with. `reporting` is the one
// parameter taken by reference, so the caller must keep it alive until the task has finished.
QCoro::Task<ProjectFilesDataSource::Json> ProjectFilesDataSource::updateDrawing(
    QString drawingId, Json drawing, CrashReporting &reporting)
{
    auto call = apiCall([this, &drawingId, &drawing, &reporting]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::drawingById(drawingId);
        // What is sent is the result of finiteDrawingJson and not the drawing as passed in.
        const Json body = finiteDrawingJson(drawing, reporting);
        const http::Response response = co_await _client->put(path, body);
        // The returned value is a copy, so it does not depend on `response`. A reply without a
        // `data` object fails here, after the PUT has gone through.
        co_return replyshape::dataObject(response.data);
    });
    co_return co_await std::move(call);
}
