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

struct Session;
class Uploads;

/// The stored files and folders of projects, clients (their documents), accounts, activities
/// and inventory pieces: the owner's whole tree in one listing, uploads of many parts in one
/// request, and changes by PUT of only the members named. Listed files carry random links that
/// serve their bytes without a session until they expire.
class OwnerFiles {
public:
    OwnerFiles(Records &records, Uploads &uploads);

    /// Answers GET and POST `/{owner}/{id}/files` (`documents` for a client), PUT and DELETE
    /// `/{owner}/{id}/files/{fileId}`, and POST, PUT and DELETE of the owner's folders
    /// (`document-folders` for a client; pieces keep no folders); nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

    /// GET `/clients/{id}/files`: the files of the client's projects, project by project; GET
    /// `/clients/{id}/storage`: their total size, count and breakdown by type. Nothing for any
    /// other path.
    std::optional<Response> clientSummary(
        const Session &session, const Request &request, const QStringList &path);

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
    Response listing(const Owner &owner);
    Response upload(const Owner &owner, const Request &request);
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
