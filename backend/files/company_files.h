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

    /// GET /companies/{slug-or-id}/public, for any signed-in user.
    Response publicProfile(const QString &slugOrId);
    /// GET /companies/{id}/files and /storage-usage, POST /companies/{id}/media and DELETE
    /// /companies/{id}/media/{mediaId}. Another company's files are as absent as files that
    /// never existed: the session's user must be a member of the company of the path.
    Response files(const Session &session, const QString &companyId);
    Response storageUsage(const Session &session, const QString &companyId);
    Response upload(const Session &session, const QString &companyId, const Request &request);
    Response remove(const Session &session, const QString &companyId, const QString &mediaId);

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
    Response filesOf(std::int64_t companyId);
    Response storageUsageOf(std::int64_t companyId);
    Response uploadTo(const Session &member, std::int64_t companyId, const Request &request);
    Response removeFrom(const Session &member, std::int64_t companyId, std::int64_t mediaId);
    /// The company of the path and the session's membership in it; 404 for a company the user
    /// is no member of.
    std::pair<std::int64_t, Session> memberOf(const Session &session, const QString &companyId);

    Database &_db;
    Records &_records;
    Uploads &_uploads;
};

} // namespace backend
