/*
 * Reads a tree of folders and files from JSON and turns the records back into JSON, text and a
 * hash. Static field tables drive these operations, as well as the edited copies of folders and
 * replies. Sub-folders are the exception: two functions that call each other read them and carry
 * the depth along, so that the recursion has a limit. A whole reply and a single folder both enter
 * that recursion at depth 1.
 */
#include "data/models/files/project_file.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"

#include "core/utils/record_fields.h"

#include <string>

using jsonio::Json;

namespace {

const auto &projectFileFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectFile;
    // The id, the two names and the url use the plain string reader and have no fallback here,
    // unlike the flags and the order. The file type is given Other as its fallback, the same value
    // as the member's initialiser.
    static const auto fields = describe("ProjectFile", field("id", &R::id, readString),
        field("project_id", &R::projectId, readOptionalString),
        field("account_id", &R::accountId, readOptionalIdText),
        field("client_id", &R::clientId, readOptionalIdText),
        field("folder_id", &R::folderId, readOptionalIdText),
        field("uploaded_by", &R::uploadedBy, readOptionalIdText),
        field("uploader", &R::uploader, readOptionalRecord<User>),
        field("name", &R::name, readString), field("original_name", &R::originalName, readString),
        field("url", &R::url, readString), field("mime_type", &R::mimeType, readOptionalString),
        field("size", &R::size, readOptionalInt),
        field("human_size", &R::humanSize, readOptionalString),
        field("extension", &R::extension, readOptionalString),
        enumField("file_type", &R::fileType, enumNames("ProjectFileType", kProjectFileTypeNames),
            ProjectFileType::Other),
        field("width", &R::width, readOptionalInt), field("height", &R::height, readOptionalInt),
        field("thumbnail_url", &R::thumbnailUrl, readOptionalString),
        field("is_image", &R::isImage, readBoolOr, false),
        field("is_previewable", &R::isPreviewable, readBoolOr, false),
        field("has_3d_model", &R::has3dModel, readBoolOr, false).named("has3dModel"),
        field("viewer_3d_url", &R::viewer3dUrl, readOptionalString).named("viewer3dUrl"),
        field("notes", &R::notes, readOptionalString),
        field("metadata", &R::metadata, readOptionalObject),
        field("category", &R::category, readOptionalString),
        field("client_visible", &R::clientVisible, readBoolOr, false),
        field("expires_at", &R::expiresAt, readOptionalDateTime),
        field("order", &R::order, readIntOr, 0),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

// The sub-folders are read apart, with their depth in the tree.
const auto &projectFolderFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectFolder;
    // The children entry has no reader, because a table reader gets only the JSON and the key and
    // could not know the depth. The entry still has to be here: writing, text and hash work from
    // this table too.
    static const auto fields = describe("ProjectFolder", field("id", &R::id, readString),
        field("project_id", &R::projectId, readOptionalString),
        field("account_id", &R::accountId, readOptionalIdText),
        field("client_id", &R::clientId, readOptionalIdText),
        field("parent_id", &R::parentId, readOptionalIdText), field("name", &R::name, readString),
        field("color", &R::color, readOptionalString), field("order", &R::order, readIntOr, 0),
        field("path", &R::path, readOptionalString),
        field("client_visible", &R::clientVisible, readBoolOr, false),
        field("children", &R::children), field("files", &R::files, readRecordList<ProjectFile>),
        field("files_count", &R::filesCount, readOptionalInt),
        field("total_files_count", &R::totalFilesCount, readOptionalInt),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

// Declared ahead because the list reader and the folder reader call each other.
ProjectFolder readFolderAtDepth(const Json &json, int depth);

// Reads the list under `key` with its folders all at the same `depth`. The key is a parameter
// because a reply names the list "folders" and a folder names it "children"; it also goes into the
// failure message.
QList<ProjectFolder> readFoldersAtDepth(const Json &json, std::string_view key, int depth)
{
    const Json *value = jsonio::find(json, key);
    // A missing list is not an error: a folder without "children" is a leaf and gets an empty
    // list.
    if (!value)
        return {};
    if (!value->is_array())
        jsonio::failType(key, "a list");
    QList<ProjectFolder> folders;
    folders.reserve(qsizetype(value->size()));
    for (const Json &element : *value) {
        // One element that is not an object fails the whole list. It is not skipped, so a
        // malformed reply can't pass for a smaller tree.
        if (!element.is_object())
            jsonio::failType(key, "a list of objects");
        folders.append(readFolderAtDepth(element, depth));
    }
    return folders;
}

// Reads one folder and, through the list reader, everything below it. Each level runs inside its
// own naming wrapper, so the checks for a nested folder are made under that folder's record name.
ProjectFolder readFolderAtDepth(const Json &json, int depth)
{
    return jsonio::readNamingRecord("ProjectFolder", json, [&]() -> ProjectFolder {
        jsonio::requireObject(json, "folder");
        // With the limit at 100, a folder at depth 100 is still read and one at depth 101 throws.
        // The test runs before this folder's children are visited, which is what ends the
        // recursion.
        if (depth > kMaxFolderDepth)
            throw JsonFormatError("'children' nests folders deeper than "
                + std::to_string(kMaxFolderDepth) + " levels");
        // The other members, such as "files", get the general nesting check before they are read.
        // "children" is left out because its levels are counted by `depth`; checking it here would
        // apply the general limit to the folder tree as well.
        for (const auto &[key, member] : json.items()) {
            if (key != "children")
                jsonio::requireNestingWithin(member, key);
        }
        ProjectFolder folder = recordfields::readFields(json, projectFolderFields());
        // Must follow the table read, which creates the folder that this list is stored in. Only
        // this step adds 1 to the depth, so siblings share a depth.
        folder.children = readFoldersAtDepth(json, "children", depth + 1);
        return folder;
    });
}

// Fits the tree reader to the form a table entry expects, which has no depth parameter. Folders
// directly in a reply start at depth 1.
QList<ProjectFolder> readTopFolders(const Json &json, std::string_view key)
{
    return readFoldersAtDepth(json, key, 1);
}

const auto &projectFilesResponseFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectFilesResponse;
    static const auto fields
        = describe("ProjectFilesResponse", field("folders", &R::folders, readTopFolders),
            field("files", &R::files, readRecordList<ProjectFile>),
            field("total_files", &R::totalFiles, readIntOr, 0),
            field("total_folders", &R::totalFolders, readIntOr, 0));
    return fields;
}

} // namespace

ProjectFile ProjectFile::fromJson(const Json &json)
{
    // The checks run inside the wrapper along with the field reads, so a failure in any of them
    // happens while the record is being named.
    return jsonio::readNamingRecord("ProjectFile", json, [&]() -> ProjectFile {
        jsonio::requireObject(json, "file");
        // A file holds no folders, so a single check covers the whole object, including free-form
        // metadata. It comes before the fields are read.
        jsonio::requireNestingWithin(json, "file");
        return recordfields::readFields(json, projectFileFields());
    });
}

Json ProjectFile::toJson() const
{
    return recordfields::writeFields(*this, projectFileFields());
}

QString ProjectFile::toText() const
{
    return recordfields::textFields(*this, projectFileFields());
}

std::size_t qHash(const ProjectFile &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, projectFileFields());
}

ProjectFolder ProjectFolder::copyWith(const std::function<void(ProjectFolder &)> &edit) const
{
    return recordfields::copyWith(*this, edit, projectFolderFields());
}

ProjectFolder ProjectFolder::fromJson(const Json &json)
{
    // Starts at depth 1 wherever the folder sat in its original tree, so a sub-folder read alone
    // gets the full depth allowance again.
    return readFolderAtDepth(json, 1);
}

Json ProjectFolder::toJson() const
{
    return recordfields::writeFields(*this, projectFolderFields());
}

QString ProjectFolder::toText() const
{
    return recordfields::textFields(*this, projectFolderFields());
}

std::size_t qHash(const ProjectFolder &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, projectFolderFields());
}

ProjectFilesResponse ProjectFilesResponse::copyWith(
    const std::function<void(ProjectFilesResponse &)> &edit) const
{
    return recordfields::copyWith(*this, edit, projectFilesResponseFields());
}

ProjectFilesResponse ProjectFilesResponse::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("ProjectFilesResponse", json, [&]() -> ProjectFilesResponse {
        // Only the outer shape is checked here. The folders make their own nesting checks as the
        // table read reaches them.
        jsonio::requireObject(json, "files reply");
        return recordfields::readFields(json, projectFilesResponseFields());
    });
}

Json ProjectFilesResponse::toJson() const
{
    return recordfields::writeFields(*this, projectFilesResponseFields());
}

QString ProjectFilesResponse::toText() const
{
    return recordfields::textFields(*this, projectFilesResponseFields());
}

std::size_t qHash(const ProjectFilesResponse &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, projectFilesResponseFields());
}
