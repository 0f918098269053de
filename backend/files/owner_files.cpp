/*
 * Keeps the file and folder records of several kinds of owner and answers requests on them. A
 * method given a Place first resolves it to an Owner, which fixes the company, the collections and
 * the owner's id for the work that follows. Records holds what is known of a file and Uploads
 * holds its bytes; the record's stored_name joins the two and is swapped for a temporary link
 * before a file record is answered. Those links live in memory in _links, shared by the requests
 * this object serves. Folder links are kept on the child, so a tree or a subtree is worked out in
 * memory from the owner's full list.
 */
#include "backend/files/owner_files.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"

#include <QMimeDatabase>
#include <QUuid>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The limit given to list queries so that one page holds everything. Trees, subtrees and totals
// are built from that single page, so a record beyond it would be left out of them.
constexpr std::int64_t kWholeOwnerTree = 1000000;

// One kind of owner: the path word of its files and of its folders and where both are kept.
struct OwnerKind {
    // Besides matching the path, this word names the collection where a checked owner is looked
    // up, and it is handed to Uploads when a file is stored.
    const char *segment;
    const char *filesWord;
    const char *foldersWord; // none: the owner keeps no folders
    const char *filesCollection;
    // Null for an owner without folders; this is the member the code tests, so it must be null
    // whenever foldersWord is.
    const char *foldersCollection;
    bool checked; // the owner is a record of the company that must exist
};

// The order of the rows does not matter, as each segment is different. Scopes pass the collection
// names on as they stand, so renaming one would part it from the records already kept under it.
const OwnerKind kFileOwnerKinds[] = {
    { "projects", "files", "folders", "projects/files", "projects/folders", true },
    { "clients", "documents", "document-folders", "clients/documents", "clients/document-folders",
        true },
    { "accounts", "files", "folders", "accounts/files", "accounts/folders", true },
    { "activities", "files", "folders", "activities/files", "activities/folders", true },
    { "pieces", "files", nullptr, "pieces/files", nullptr, false },
};

// The pointer leads into the static table, so an Owner can hold it for as long as it likes. The
// match is exact and case-sensitive; an unknown word gives null.
const OwnerKind *ownerKindOf(const QString &segment)
{
    for (const OwnerKind &kind : kFileOwnerKinds) {
        if (segment == QLatin1String(kind.segment))
            return &kind;
    }
    return nullptr;
}

// The first test that matches decides, with the MIME type backed up by the extension. A name
// without a dot counts as its own extension, since section() then gives back the whole name.
std::string fileTypeOf(const QString &mimeType, const QString &name)
{
    const QString extension = name.section(u'.', -1).toLower();
    if (mimeType.startsWith(u"image/"_s))
        return "image";
    if (mimeType == u"application/pdf"_s)
        return "pdf";
    if (extension == u"dwg"_s || extension == u"dxf"_s || extension == u"skp"_s)
        return "cad";
    if (mimeType.contains(u"zip"_s) || mimeType.contains(u"rar"_s) || extension == u"zip"_s)
        return "archive";
    // This must come before the document test: for data.csv read as text/plain, the extension
    // settles it here, while the text/ test below would call it a document.
    if (mimeType.contains(u"sheet"_s) || mimeType.contains(u"excel"_s) || extension == u"csv"_s
        || extension == u"xlsx"_s || extension == u"xls"_s)
        return "spreadsheet";
    if (mimeType.contains(u"word"_s) || mimeType.startsWith(u"text/"_s) || extension == u"docx"_s
        || extension == u"doc"_s)
        return "document";
    return "other";
}

// Steps are of 1024, with one decimal from KB upwards: 1023 gives "1023 B", 1536 gives "1.5 KB"
// and 1048576 gives "1.0 MB". MB is the largest unit, so 2 GiB reads "2048.0 MB".
std::string readableFileSize(std::int64_t bytes)
{
    if (bytes < 1024)
        return std::to_string(bytes) + " B";
    if (bytes < 1024 * 1024)
        return QString::number(double(bytes) / 1024, 'f', 1).toStdString() + " KB";
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1).toStdString() + " MB";
}

// Parts that carry a file name are passed over, so a file sent under the same name is not read as
// text. The first match wins; a missing field and a blank one both come back empty.
QString ownerFormText(const QList<FormPart> &parts, const QString &name)
{
    for (const FormPart &part : parts) {
        if (part.name == name && !part.fileName)
            return QString::fromUtf8(part.data).trimmed();
    }
    return {};
}

// A missing, non-string or blank name is refused alike, under the field "name"; `what` only words
// the message. Callers that allow the name to be left out must test for it first.
std::string requiredItemName(const Json &body, const char *what)
{
    const auto found = body.find("name");
    if (found == body.end() || !found->is_string())
        throw ApiError::validation({ { "name", std::string("Give the ") + what + " a name." } });
    const std::string name
        = QString::fromStdString(found->get<std::string>()).trimmed().toStdString();
    if (name.empty() || name.size() > 255)
        throw ApiError::validation(
            { { "name", std::string("The ") + what + " needs a name of up to 255 characters." } });
    return name;
}

// Ids are compared as decimal text here because folder_id and parent_id are written to the records
// as text.
std::string recordIdText(const Json &record)
{
    return std::to_string(recordId(record));
}

// Empty text stands for no link, which callers read as the root of the tree.
std::string linkedIdText(const Json &record, const char *key)
{
    const auto id = idOf(record, key);
    return id ? std::to_string(*id) : std::string();
}

// The folder and every folder below it.
std::set<std::string> subtreeOf(const std::vector<Json> &folders, std::int64_t folderId)
{
    std::set<std::string> inside { std::to_string(folderId) };
    // Passes repeat until one adds nothing, because a child may be listed before its parent. With
    // 3 under 2 under 1, listed as 3, 2, 1 and asked for 1, the first pass adds 2, the second adds
    // 3 and the third ends it. A folder enters the set once, so the loop ends even if parents form
    // a ring.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Json &folder : folders) {
            if (!inside.contains(recordIdText(folder))
                && inside.contains(linkedIdText(folder, "parent_id")))
                grew = inside.insert(recordIdText(folder)).second || grew;
        }
    }
    return inside;
}

} // namespace

// A resolved owner, small enough to pass around by value. Its kind must be set before a scope is
// asked of it, as both scopes read through the pointer.
struct OwnerFiles::Owner {
    const OwnerKind *kind = nullptr;
    std::int64_t companyId = 0;
    std::int64_t id = 0;

    [[nodiscard]] RecordScope files() const { return { companyId, kind->filesCollection, id }; }
    // Meant for kinds that keep folders; listing and checkedFolder test foldersCollection before
    // they come here.
    [[nodiscard]] RecordScope folders() const
    {
        return { companyId, kind->foldersCollection ? kind->foldersCollection : "", id };
    }
    // The caller gets a vector of its own, so it may move records out of it, or update and remove
    // records in the store while walking it.
    [[nodiscard]] std::vector<Json> all(const RecordScope &scope, Records &records) const
    {
        ListQuery query;
        query.limit = kWholeOwnerTree;
        return records.list(scope, query).items;
    }
};

OwnerFiles::OwnerFiles(Records &records, Uploads &uploads)
    : _records(records)
    , _uploads(uploads)
{ }

// An unknown owner word gives nothing, while a malformed id or a missing record throws. The path
// needs at least two segments, the word and the id. Kinds not marked as checked are accepted on a
// well-formed id alone.
std::optional<OwnerFiles::Owner> OwnerFiles::ownerOf(
    std::int64_t companyId, const QStringList &path)
{
    const OwnerKind *kind = ownerKindOf(path.at(0));
    if (!kind)
        return std::nullopt;
    const auto id = parseId(path.at(1));
    if (!id)
        throw ApiError::notFound();
    if (kind->checked)
        requireRecord(_records, scopeOf(companyId, kind->segment), *id);
    return Owner { kind, companyId, *id };
}

// place.owner must be a word from kFileOwnerKinds, because the optional is dereferenced directly.
OwnerFiles::Owner OwnerFiles::ownerAt(const Place &place)
{
    return *ownerOf(place.companyId, { place.owner, place.ownerId });
}

// The resolved owner is dropped; what counts is the exception thrown when it cannot be resolved.
void OwnerFiles::checkOwner(const Place &place)
{
    ownerAt(place);
}

Response OwnerFiles::listing(const Place &place)
{
    return listing(ownerAt(place));
}

std::optional<Response> OwnerFiles::upload(const Place &place, const Request &request)
{
    // The files come as a form's file parts; a record of any other shape is kept nowhere.
    if (!request.form)
        throw ApiError(415, "unsupported_media_type", "This path takes the files as a form.");
    // The form is tested before the owner is resolved, so a body of the wrong shape answers 415
    // whether or not the owner exists. The overload called here relies on that test when it
    // dereferences request.form.
    return upload(ownerAt(place), request);
}

Response OwnerFiles::removeFiles(const Place &place, const Request &request)
{
    return removeFiles(ownerAt(place), request);
}

Response OwnerFiles::changeFile(const Place &place, std::int64_t fileId, const Request &request)
{
    return changeFile(ownerAt(place), fileId, request);
}

Response OwnerFiles::removeFile(const Place &place, std::int64_t fileId)
{
    return removeFile(ownerAt(place), fileId);
}

Response OwnerFiles::createFolder(const Place &place, const Request &request)
{
    return createFolder(ownerAt(place), request);
}

Response OwnerFiles::changeFolder(const Place &place, std::int64_t folderId, const Request &request)
{
    return changeFolder(ownerAt(place), folderId, request);
}

Response OwnerFiles::removeFolder(const Place &place, std::int64_t folderId)
{
    return removeFolder(ownerAt(place), folderId);
}

// Both summaries share the client check and the list of its projects; `files` picks which one is
// built from them.
Response OwnerFiles::clientSummary(std::int64_t companyId, const QString &client, bool files)
{
    const auto clientId = parseId(client);
    if (!clientId)
        throw ApiError::notFound();
    requireRecord(_records, scopeOf(companyId, "clients"), *clientId);
    ListQuery query;
    query.limit = kWholeOwnerTree;
    query.equals = { { "client_id", std::to_string(*clientId) } };
    const std::vector<Json> projects = _records.list(scopeOf(companyId, "projects"), query).items;
    return files ? clientFiles(companyId, projects) : clientStorage(companyId, projects);
}

Response OwnerFiles::clientFiles(std::int64_t companyId, const std::vector<Json> &projects)
{
    Json groups = Json::array();
    std::int64_t totalFiles = 0;
    std::int64_t totalSize = 0;
    for (const Json &project : projects) {
        // Built directly instead of through ownerOf: the project was just listed from this
        // company, so a second look-up would tell nothing new.
        const Owner owner { ownerKindOf(u"projects"_s), companyId,
            idOf(project, "id").value_or(0) };
        Json files = Json::array();
        std::int64_t size = 0;
        for (Json &file : owner.all(owner.files(), _records)) {
            // The size has to be read before the record is moved into listedFile.
            size += file.value("size", std::int64_t(0));
            files.push_back(listedFile(owner, std::move(file)));
        }
        // Projects without files get no group; they would add nothing to the totals either.
        if (files.empty())
            continue;
        totalFiles += std::int64_t(files.size());
        totalSize += size;
        groups.push_back(Json { { "project_id", recordIdText(project) },
            { "project_title", project.value("title", Json()) }, { "files", std::move(files) },
            { "total_size", size } });
    }
    return Response::ok(Json { { "total_files", totalFiles }, { "total_size", totalSize },
        { "human_size", readableFileSize(totalSize) }, { "projects", std::move(groups) } });
}

// Works on sizes and types alone, so unlike clientFiles it makes no links. Images of 100 and 50
// bytes and a pdf of 10 give image 2 files and 150 bytes, pdf 1 and 10, and a total of 160.
Response OwnerFiles::clientStorage(std::int64_t companyId, const std::vector<Json> &projects)
{
    std::int64_t totalFiles = 0;
    std::int64_t totalBytes = 0;
    std::int64_t withFiles = 0;
    Json byType = Json::object();
    for (const Json &project : projects) {
        const Owner owner { ownerKindOf(u"projects"_s), companyId,
            idOf(project, "id").value_or(0) };
        const std::vector<Json> files = owner.all(owner.files(), _records);
        withFiles += files.empty() ? 0 : 1;
        for (const Json &file : files) {
            const std::int64_t size = file.value("size", std::int64_t(0));
            const std::string kind = textOf(file, "file_type");
            Json &type = byType[kind.empty() ? "other" : kind];
            // Indexing byType creates a null entry for a type met for the first time; it needs its
            // zero counters before the additions below can read them.
            if (!type.is_object())
                type = Json { { "count", 0 }, { "bytes", 0 } };
            type["count"] = type["count"].get<std::int64_t>() + 1;
            type["bytes"] = type["bytes"].get<std::int64_t>() + size;
            ++totalFiles;
            totalBytes += size;
        }
    }
    return Response::ok(Json { { "total_bytes", totalBytes }, { "total_files", totalFiles },
        { "human_size", readableFileSize(totalBytes) }, { "projects_with_files", withFiles },
        { "files_by_type", std::move(byType) } });
}

// Each call makes a new token, so a file listed twice has two links, each with its own expiry.
// Expired links are swept only here, which keeps the map from growing with dead ones as listings
// go on.
QString OwnerFiles::linkFor(std::int64_t companyId, const QString &storedName)
{
    const QDateTime now = clockNow();
    // erase() already gives the next position, so the iterator is advanced only when the link
    // stays.
    for (auto link = _links.begin(); link != _links.end();) {
        if (link->expiresAt <= now)
            link = _links.erase(link);
        else
            ++link;
    }
    // Two random ids of 32 hex digits each make a token of 64.
    const QString token
        = QUuid::createUuid().toString(QUuid::Id128) + QUuid::createUuid().toString(QUuid::Id128);
    _links.insert(token, { companyId, storedName, now.addSecs(kLinkSeconds) });
    return token;
}

// The token stands in for a session: company and stored name both come from the link. An unknown
// token and an expired one answer the same, and expiry is tested here because a dead link may
// still wait for the next sweep.
Response OwnerFiles::serveLink(const QString &token)
{
    const auto link = _links.constFind(token);
    if (link == _links.cend() || link->expiresAt <= clockNow())
        throw ApiError::notFound();
    return _uploads.serve(link->companyId, link->storedName);
}

// Takes the record by value because it rewrites it. The stored name must be read before it is
// erased, and a record without one is answered without a url.
Json OwnerFiles::listedFile(const Owner &owner, Json file)
{
    const QString stored = QString::fromStdString(textOf(file, "stored_name"));
    file.erase("stored_name");
    if (!stored.isEmpty())
        file["url"]
            = toStd(_uploads.publicBase() + u"/file-links/"_s + linkFor(owner.companyId, stored));
    return file;
}

// Groups files by folder and folders by parent, then builds the nested answer from the root down,
// so the store is read once for files and once for folders.
Response OwnerFiles::listing(const Owner &owner)
{
    std::map<std::string, std::vector<Json>> filesIn;
    std::vector<Json> rootFiles;
    std::int64_t total = 0;
    for (Json &file : owner.all(owner.files(), _records)) {
        ++total;
        // Read first, since the record is moved away on the next line.
        const std::string folder = linkedIdText(file, "folder_id");
        Json listed = listedFile(owner, std::move(file));
        if (folder.empty())
            rootFiles.push_back(std::move(listed));
        else
            filesIn[folder].push_back(std::move(listed));
    }
    std::vector<Json> folders;
    if (owner.kind->foldersCollection)
        folders = owner.all(owner.folders(), _records);
    // These pointers lead into `folders`, which must not change until the tree is built.
    std::map<std::string, std::vector<const Json *>> childrenOf;
    std::set<std::string> known;
    // All ids are gathered before any parent is judged, as a parent may be listed after its child.
    for (const Json &folder : folders)
        known.insert(recordIdText(folder));
    for (const Json &folder : folders) {
        const std::string parent = linkedIdText(folder, "parent_id");
        // A folder whose parent is not in the list is shown at the root instead of being lost: if
        // 7 names 3 as its parent and 3 is gone, 7 appears at the top.
        childrenOf[known.contains(parent) ? parent : std::string()].push_back(&folder);
    }
    std::function<Json(const Json &, int)> tree = [&](const Json &folder, int depth) {
        Json node = folder;
        const std::string id = recordIdText(folder);
        Json children = Json::array();
        // Bounds the recursion. Top folders have depth 0; one at depth 50 still appears with its
        // files, but with an empty list of children.
        if (depth < 50) {
            for (const Json *child : childrenOf[id])
                children.push_back(tree(*child, depth + 1));
        }
        Json files = Json::array();
        for (Json &file : filesIn[id])
            files.push_back(std::move(file));
        // Counts the files directly in this folder, not those further down, and must be taken
        // before `files` is moved into the node.
        node["files_count"] = files.size();
        node["children"] = std::move(children);
        node["files"] = std::move(files);
        return node;
    };
    Json top = Json::array();
    for (const Json *folder : childrenOf[std::string()])
        top.push_back(tree(*folder, 0));
    Json loose = Json::array();
    for (Json &file : rootFiles)
        loose.push_back(std::move(file));
    return Response::ok(Json { { "folders", std::move(top) }, { "files", std::move(loose) },
        { "total_files", total }, { "total_folders", folders.size() } });
}

// Null means the root and gives nothing; any other value must be the id of a folder of this owner
// and comes back as text, ready to store. `field` names the body member that the error is reported
// under.
std::optional<std::string> OwnerFiles::checkedFolder(
    const Owner &owner, const Json &value, const char *field)
{
    if (value.is_null())
        return std::nullopt;
    // idOf reads a member of a record, so the bare value is wrapped in one to be read by the same
    // rules as stored ids.
    const Json holder { { "id", value } };
    const auto id = idOf(holder, "id");
    // The order matters: the kind must keep folders before their scope is used, and the id must
    // have been read before it is dereferenced.
    if (!owner.kind->foldersCollection || !id || !_records.find(owner.folders(), *id))
        throw ApiError::validation({ { field, "The folder is not one of this owner's." } });
    return std::to_string(*id);
}

Json OwnerFiles::store(const Place &place, const FormPart &file)
{
    return store(ownerAt(place), file, std::nullopt);
}

Json OwnerFiles::store(
    const Owner &owner, const FormPart &file, const std::optional<std::string> &folder)
{
    // A copy, because the part is const and its content type is replaced by the one detected from
    // the bytes; the type declared by the sender is not used.
    FormPart typed = file;
    const QString mime = QMimeDatabase().mimeTypeForData(file.data).name();
    typed.contentType = mime.toUtf8();
    const Json stored
        = _uploads.store(owner.companyId, typed, QString::fromLatin1(owner.kind->segment));
    // Only the last segment of the path is kept: "a/b/c.png" gives "c.png". This is the name that
    // links later hand to Uploads.
    const QString storedName = QString::fromStdString(textOf(stored, "path")).section(u'/', -1);
    const std::string type = fileTypeOf(mime, file.fileName.value_or(QString()));
    const auto size = stored["size"].get<std::int64_t>();
    // A new file starts hidden from the client, with no notes and no category, until changeFile or
    // a change to its folder says otherwise.
    Json fields { { "name", stored["name"] }, { "original_name", stored["name"] },
        { "stored_name", toStd(storedName) }, { "size", size },
        { "human_size", readableFileSize(size) }, { "mime_type", stored["mime_type"] },
        { "file_type", type }, { "is_image", type == "image" }, { "is_previewable", false },
        { "client_visible", false }, { "notes", nullptr }, { "category", nullptr } };
    fields["folder_id"] = folder ? Json(*folder) : Json();
    return listedFile(owner, _records.insert(owner.files(), fields));
}

Response OwnerFiles::upload(const Owner &owner, const Request &request)
{
    const QList<FormPart> &parts = *request.form;
    const QString folderText = ownerFormText(parts, u"folder_id"_s);
    // The folder is checked before the first part is stored, so a wrong folder leaves nothing
    // behind. No folder_id, or a blank one, puts the files at the root.
    const std::optional<std::string> folder = folderText.isEmpty()
        ? std::nullopt
        : checkedFolder(owner, Json(folderText.toStdString()), "folder_id");
    Json files = Json::array();
    for (const FormPart &part : parts) {
        // Both spellings of the field are taken; other parts, and text parts under these names,
        // are skipped.
        if (part.fileName && (part.name == u"files[]" || part.name == u"files"))
            files.push_back(store(owner, part, folder));
    }
    if (files.empty())
        throw ApiError::validation({ { "files", "Choose at least one file to upload." } });
    return Response::ok(Json { { "files", std::move(files) } });
}

// Gathers the checked changes first and writes them in one update, so a refused member leaves the
// record as it was.
Response OwnerFiles::changeFile(const Owner &owner, std::int64_t fileId, const Request &request)
{
    requireRecord(_records, owner.files(), fileId);
    const Json body = parseObjectBody(request.body);
    Json changes = Json::object();
    if (body.contains("name"))
        changes["name"] = requiredItemName(body, "file");
    // An absent folder_id leaves the file where it is, while an explicit null moves it to the
    // root.
    if (body.contains("folder_id")) {
        const auto folder = checkedFolder(owner, body["folder_id"], "folder_id");
        changes["folder_id"] = folder ? Json(*folder) : Json();
    }
    for (const char *key : { "notes", "category", "expires_at" }) {
        if (const auto found = body.find(key); found != body.end()) {
            // Null is let through because it clears the value.
            if (!found->is_null() && !found->is_string())
                throw ApiError::validation({ { key, "Give it as text or null." } });
            changes[key] = *found;
        }
    }
    if (const auto found = body.find("client_visible"); found != body.end()) {
        if (!found->is_boolean())
            throw ApiError::validation({ { "client_visible", "Give it as true or false." } });
        changes["client_visible"] = *found;
    }
    // The update's result is dereferenced on the strength of requireRecord at the top.
    return Response::ok(listedFile(owner, *_records.update(owner.files(), fileId, changes)));
}

Response OwnerFiles::removeFile(const Owner &owner, std::int64_t fileId)
{
    requireRecord(_records, owner.files(), fileId);
    _records.remove(owner.files(), fileId);
    return Response::message(u"File deleted."_s);
}

Response OwnerFiles::removeFiles(const Owner &owner, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const auto ids = body.find("file_ids");
    // An empty list passes and answers a count of 0.
    if (ids == body.end() || !ids->is_array())
        throw ApiError::validation({ { "file_ids", "List the files to delete." } });
    // Every file is checked before any goes: a wrong id deletes nothing.
    std::vector<std::int64_t> found;
    for (const Json &id : *ids) {
        const Json wrapped { { "id", id } };
        const auto fileId = idOf(wrapped, "id");
        if (!fileId)
            throw ApiError::validation({ { "file_ids", "Give each file by its id." } });
        requireRecord(_records, owner.files(), *fileId);
        found.push_back(*fileId);
    }
    for (const std::int64_t fileId : found)
        _records.remove(owner.files(), fileId);
    return Response::ok(Json { { "deleted", found.size() } });
}

Response OwnerFiles::createFolder(const Owner &owner, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    Json fields { { "name", requiredItemName(body, "folder") } };
    // A missing parent_id is read as null, so both make a folder at the root.
    const auto parent = checkedFolder(owner, body.value("parent_id", Json()), "parent_id");
    fields["parent_id"] = parent ? Json(*parent) : Json();
    fields["client_visible"] = false;
    // A colour that is not text is stored as null instead of being refused, unlike a bad name or
    // parent.
    fields["color"] = body.contains("color") && body["color"].is_string() ? body["color"] : Json();
    return Response::ok(_records.insert(owner.folders(), fields));
}

// Name and parent are checked before the visibility step, the first to write, so a refusal of any
// member changes nothing.
Response OwnerFiles::changeFolder(const Owner &owner, std::int64_t folderId, const Request &request)
{
    requireRecord(_records, owner.folders(), folderId);
    const Json body = parseObjectBody(request.body);
    Json changes = Json::object();
    if (body.contains("name"))
        changes["name"] = requiredItemName(body, "folder");
    if (body.contains("parent_id")) {
        std::optional<std::string> parent = checkedFolder(owner, body["parent_id"], "parent_id");
        // A folder cannot go inside itself or below itself.
        for (std::optional<std::string> step = parent; step;) {
            // Climbs from the new parent towards the root. To move 1 under 3, where 3 lies in 2
            // and 2 in 1, it visits 3, 2 and 1 and refuses at 1. Without this the branch would
            // become a ring cut off from the root, and a later climb through it would not end.
            if (*step == std::to_string(folderId))
                throw ApiError::validation(
                    { { "parent_id", "A folder cannot be moved into itself." } });
            // A parent that is no longer found ends the climb, just as the root does.
            const auto above = _records.find(owner.folders(), std::stoll(*step));
            const std::string next = above ? linkedIdText(*above, "parent_id") : std::string();
            step = next.empty() ? std::nullopt : std::optional(next);
        }
        changes["parent_id"] = parent ? Json(*parent) : Json();
    }
    if (const auto found = body.find("client_visible"); found != body.end()) {
        if (!found->is_boolean())
            throw ApiError::validation({ { "client_visible", "Give it as true or false." } });
        changes["client_visible"] = *found;
        // Visibility spreads to everything below the folder, overwriting values set on single
        // files or subfolders. The set comes from the stored parents; a move in the same request
        // does not alter what lies below.
        const std::set<std::string> inside
            = subtreeOf(owner.all(owner.folders(), _records), folderId);
        for (const Json &file : owner.all(owner.files(), _records)) {
            if (inside.contains(linkedIdText(file, "folder_id")))
                _records.update(owner.files(), recordId(file), { { "client_visible", *found } });
        }
        for (const std::string &id : inside)
            _records.update(owner.folders(), std::stoll(id), { { "client_visible", *found } });
    }
    // Written last, so the record answered carries the spread visibility along with the new name
    // and parent.
    return Response::ok(*_records.update(owner.folders(), folderId, changes));
}

Response OwnerFiles::removeFolder(const Owner &owner, std::int64_t folderId)
{
    requireRecord(_records, owner.folders(), folderId);
    // The whole subtree is worked out before anything is removed, since it is found through the
    // parent links of folders about to go.
    const std::set<std::string> doomed = subtreeOf(owner.all(owner.folders(), _records), folderId);
    for (const Json &file : owner.all(owner.files(), _records)) {
        if (doomed.contains(linkedIdText(file, "folder_id")))
            _records.remove(owner.files(), recordId(file));
    }
    // Folders go after their files, so no file is left pointing at a removed folder along the way.
    // The set is ordered as text, "10" before "9", so a parent may go before its child.
    for (const std::string &id : doomed)
        _records.remove(owner.folders(), std::stoll(id));
    return Response::message(u"Folder deleted."_s);
}

} // namespace backend

namespace backend {

namespace {

// The activity named in the body, which must be one of the project's.
std::int64_t projectActivityOf(
    Records &records, std::int64_t companyId, std::int64_t projectId, const Json &body)
{
    const Json &given = body.value("activity_id", Json());
    // Takes 12 or "12"; a fraction, a boolean or a missing value yields nothing and is refused
    // below.
    const std::optional<std::int64_t> activityId = given.is_string()
        ? parseId(QString::fromStdString(given.get<std::string>()))
        : (given.is_number_integer() ? std::optional(given.get<std::int64_t>()) : std::nullopt);
    if (!activityId)
        throw ApiError::validation({ { "activity_id", "The activity is required." } });
    const Json activity = requireRecord(records, scopeOf(companyId, "activities"), *activityId);
    // An activity without a project fails this too, as an empty optional equals no number. It
    // answers as not found, just like an id that does not exist.
    if (idOf(activity, "project_id") != projectId)
        throw ApiError::notFound();
    return *activityId;
}

} // namespace

// Finds the marked folder or makes it, so repeated calls answer the same one. The body is read
// only for a project; otherwise the owner itself is the activity.
Response OwnerFiles::activityFolder(const Place &place, const Request &request)
{
    const Owner owner = ownerAt(place);
    const bool ofProject = place.owner == u"projects"_s;
    const std::int64_t activityId = ofProject
        ? projectActivityOf(_records, owner.companyId, owner.id, parseObjectBody(request.body))
        : owner.id;
    const char *mark = ofProject ? "activity_id" : "activity_root";
    // The search goes by the mark and not by the name, so the folder is still found after
    // changeFolder renames or moves it.
    for (const Json &folder : owner.all(owner.folders(), _records)) {
        if (ofProject ? idOf(folder, mark) == activityId : folder.value(mark, false) == true)
            return Response::ok(folder);
    }
    Json fields { { "name",
                      ofProject ? "Activity " + std::to_string(activityId) : "Activity files" },
        { "parent_id", nullptr }, { "client_visible", false }, { "color", nullptr } };
    // The mark is what the search above looks for next time. For activity 12 of a project, the
    // folder is named "Activity 12" and carries activity_id 12.
    fields[mark] = ofProject ? Json(activityId) : Json(true);
    return Response::ok(_records.insert(owner.folders(), fields));
}

} // namespace backend
