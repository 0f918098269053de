#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace backend {

struct FormPart;
struct Session;
class Uploads;

/// The stored files and folders of projects, clients (their documents), accounts, activities
/// and inventory pieces: the owner's whole tree in one listing, uploads of many parts in one
/// request, and changes by PUT of only the members named. Listed files carry random links that
/// serve their bytes without a session until they expire.
class OwnerFiles {
public:
    OwnerFiles(Records &records, Uploads &uploads);

    /// Where an owner's files are: `owner` projects, clients, accounts, activities or pieces, and
    /// its id.
    struct Place {
        std::int64_t companyId = 0;
        QString owner;
        QString ownerId;
    };

    /// GET and POST `/{owner}/{id}/files` (`documents` for a client; an upload is multipart,
    /// nothing for another body), POST `/{owner}/{id}/files/bulk-delete` with `file_ids`,
    /// PUT and DELETE `/{owner}/{id}/files/{fileId}`, and POST, PUT and DELETE of the owner's
    /// folders (`document-folders` for a client; pieces keep no folders). Each needs the owner
    /// to be a record of the company (404), as does any other method on those paths.
    void checkOwner(const Place &place);
    Response listing(const Place &place);
    std::optional<Response> upload(const Place &place, const Request &request);
    Response removeFiles(const Place &place, const Request &request);
    Response changeFile(const Place &place, std::int64_t fileId, const Request &request);
    Response removeFile(const Place &place, std::int64_t fileId);
    Response createFolder(const Place &place, const Request &request);
    Response changeFolder(const Place &place, std::int64_t folderId, const Request &request);
    Response removeFolder(const Place &place, std::int64_t folderId);

    /// A file put at the root of the owner's tree as an upload of it would be (its type read
    /// from its bytes); its record as the listing shows it.
    Json store(const Place &place, const FormPart &file);

    /// POST `/projects/{id}/activity-folder` with `activity_id`: the folder of that activity of
    /// the project in the project's tree, made at its root on first use; POST
    /// `/activities/{id}/root-folder`: the root folder of the activity's own files, made on first
    /// use. An activity of another project or company is not found (404).
    Response activityFolder(const Place &place, const Request &request);

    /// GET `/clients/{id}/files` (`files`): the files of the client's projects, project by
    /// project; GET `/clients/{id}/storage`: their total size, count and breakdown by type.
    Response clientSummary(std::int64_t companyId, const QString &clientId, bool files);

    /// GET /file-links/{token}: the bytes of a listed file while its link lives.
    Response serveLink(const QString &token);

    /// How long a listed file's link serves its bytes.
    static constexpr qint64 kLinkSeconds = 15 * 60;

private:
    struct Owner;
    struct Link {
        std::int64_t companyId = 0;
        QString storedName;
        QDateTime expiresAt;
    };

    std::optional<Owner> ownerOf(std::int64_t companyId, const QStringList &path);
    Owner ownerAt(const Place &place);
    Response listing(const Owner &owner);
    Response upload(const Owner &owner, const Request &request);
    Json store(const Owner &owner, const FormPart &file, const std::optional<std::string> &folder);
    Response changeFile(const Owner &owner, std::int64_t fileId, const Request &request);
    Response removeFile(const Owner &owner, std::int64_t fileId);
    /// POST `/{owner}/{id}/files/bulk-delete` with `file_ids`, wherever in the tree they lie.
    Response removeFiles(const Owner &owner, const Request &request);
    Response createFolder(const Owner &owner, const Request &request);
    Response changeFolder(const Owner &owner, std::int64_t folderId, const Request &request);
    Response removeFolder(const Owner &owner, std::int64_t folderId);
    std::optional<std::string> checkedFolder(
        const Owner &owner, const Json &value, const char *field);
    Json listedFile(const Owner &owner, Json file);
    Response clientFiles(std::int64_t companyId, const std::vector<Json> &projects);
    Response clientStorage(std::int64_t companyId, const std::vector<Json> &projects);
    QString linkFor(std::int64_t companyId, const QString &storedName);

    Records &_records;
    Uploads &_uploads;
    QHash<QString, Link> _links;
};

} // namespace backend
