/*
 * Builds one set of file and folder routes that serves any kind of owner, given its paths and
 * rights. The actions wrap the shared file handler as callbacks, and the row builder ties them to
 * patterns. Rows that only check the owner, and reads that decline to answer, leave the request to
 * the stored records. Finally the writes are marked as changing files.
 */
#include "backend/files/owned_file_rows.h"

#include "backend/files/files_bodies.h"

namespace backend {

// The callbacks hold `files` by reference, so it must outlive this object and the rows made from
// it. An action that returns an empty `Answer` has only checked something and leaves the reply to
// others.
OwnedFileActions::OwnedFileActions(OwnerFiles &files)
    : checkOwner([&files](const Place &at, const Request &) -> Answer {
        files.checkOwner(at);
        return std::nullopt;
    })
    , checkOwnerOfItem([&files](const Place &at, std::int64_t, const Request &) -> Answer {
        files.checkOwner(at);
        return std::nullopt;
    })
    , listOwnedFiles(
          [&files](const Place &at, const Request &) -> Answer { return files.listing(at); })
    , uploadOwnedFiles(
          [&files](const Place &at, const Request &request) { return files.upload(at, request); })
    , removeOwnedFiles([&files](const Place &at, const Request &request) -> Answer {
        return files.removeFiles(at, request);
    })
    , createOwnedFolder([&files](const Place &at, const Request &request) -> Answer {
        return files.createFolder(at, request);
    })
    , activityFolder([&files](const Place &at, const Request &request) -> Answer {
        return files.activityFolder(at, request);
    })
    , changeOwnedFile(
          [&files](const Place &at, std::int64_t file, const Request &request) -> Answer {
              return files.changeFile(at, file, request);
          })
    , removeOwnedFile([&files](const Place &at, std::int64_t file, const Request &) -> Answer {
        return files.removeFile(at, file);
    })
    , changeOwnedFolder(
          [&files](const Place &at, std::int64_t folder, const Request &request) -> Answer {
              return files.changeFolder(at, folder, request);
          })
    , removeOwnedFolder([&files](const Place &at, std::int64_t folder, const Request &) -> Answer {
        return files.removeFolder(at, folder);
    })
{ }

namespace {

// A read of one file, of the folders or of one folder: the owner's stored records (its row
// below) answer it; this row names it and its right.
Route<SignedInCall> readByTheStore(const QString &pattern, const std::string &view)
{
    // Returning false means that no reply was given, so the request passes on. The row still
    // matters, because it puts the view right on the path.
    return { "GET", pattern, need(view),
        [](const SignedInCall &, const PathMatch &) { return false; } };
}

} // namespace

std::vector<Route<SignedInCall>> ownedFileRows(
    const OwnedFileActions &owned, const OwnedFilePaths &paths)
{
    using Row = Route<SignedInCall>;
    // For an owner path `/projects/:id` and the name `files`, the patterns become
    // `/projects/:id/files` and `/projects/:id/files/:item`.
    const QString files = paths.owner + u'/' + paths.files;
    const QString file = files + QStringLiteral("/:item");
    std::vector<Row> rows {
        { "GET", files, need(paths.view), ownedFiles(owned.listOwnedFiles) },
        Row { "POST", files, need(paths.edit), ownedFiles(owned.uploadOwnedFiles) }.takes(
            BodyShape::form()),
        checks(files, ownedFiles(owned.checkOwner)),
        Row { "POST", files + QStringLiteral("/bulk-delete"), need(paths.edit),
            ownedFiles(owned.removeOwnedFiles) }
            .takes(fileIdsBody()),
        checks(file, ownedItem(owned.checkOwnerOfItem)),
        readByTheStore(file, paths.view),
        Row { "PUT", file, need(paths.edit), ownedItem(owned.changeOwnedFile) }.takes(
            ownedFileChangesBody()),
        Row { "DELETE", file, need(paths.edit), ownedItem(owned.removeOwnedFile) }.takes(
            BodyShape::none()),
    };
    // Every write here changes the stored files and folders, whoever owns them.
    const auto changingFiles = [](std::vector<Row> written) {
        for (Row &row : written) {
            // Check rows and GET rows write nothing and stay unmarked; marking them would report a
            // change on a mere read.
            if (!row.checksOnly && row.method != "GET")
                row.changes = std::vector<std::string> { "files" };
        }
        return written;
    };
    // An owner without folders has an empty path here. Going on would build patterns that end in a
    // bare slash, so the file rows are returned alone.
    if (paths.folders.isEmpty())
        return changingFiles(std::move(rows));
    const QString folders = paths.owner + u'/' + paths.folders;
    const QString folder = folders + QStringLiteral("/:item");
    std::vector<Row> folderRows {
        Row { "POST", folders, need(paths.edit), ownedFiles(owned.createOwnedFolder) }.takes(
            ownedFolderBody()),
        checks(folders, ownedFiles(owned.checkOwner)),
        readByTheStore(folders, paths.view),
        checks(folder, ownedItem(owned.checkOwnerOfItem)),
        readByTheStore(folder, paths.view),
        Row { "PUT", folder, need(paths.edit), ownedItem(owned.changeOwnedFolder) }.takes(
            ownedFolderChangesBody()),
        Row { "DELETE", folder, need(paths.edit), ownedItem(owned.removeOwnedFolder) }.takes(
            BodyShape::none()),
    };
    // The tables are joined before marking, so folder writes are reported as changes to `files`
    // too.
    return changingFiles(joinedTables(std::move(rows), std::move(folderRows)));
}

} // namespace backend
