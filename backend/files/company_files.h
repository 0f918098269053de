#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;
class Uploads;

/// A company's own media (logo, photos, documents), the listing of its files with those of its
/// projects, and the public profile any signed-in user may read.
class CompanyFiles {
public:
    CompanyFiles(Database &db, Records &records, Uploads &uploads);

    /// Answers GET /companies/{id}/files, GET /companies/{id}/storage-usage,
    /// POST /companies/{id}/media,
    /// DELETE /companies/{id}/media/{mediaId} and GET /companies/{slug-or-id}/public; nothing
    /// for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    /// The company's media and its projects' files, with their sizes and count.
    struct Listing {
        Json assets = Json::array();
        std::int64_t assetsSize = 0;
        Json projects = Json::array();
        std::int64_t projectsSize = 0;
        std::int64_t fileCount = 0;
    };
    Listing listing(std::int64_t companyId);
    Response files(std::int64_t companyId);
    Response storageUsage(std::int64_t companyId);
    Response upload(const Session &session, std::int64_t companyId, const Request &request);
    Response remove(const Session &session, std::int64_t companyId, std::int64_t mediaId);
    Response publicProfile(const QString &slugOrId);

    Database &_db;
    Records &_records;
    Uploads &_uploads;
};

} // namespace backend
