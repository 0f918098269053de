#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class OwnerFiles;

/// The company's CompanyCam as the stand-in plays it: the connection (by the consent page or by
/// a pasted access token, of which only a hash is kept), the CompanyCam projects (a few seeded
/// on the first connection, and the ones made for a job) with their photos, which job each is
/// linked to, and the photos already brought into each job's files. They live in collections of
/// names with a dot, which no path of the REST reaches but through the CompanyCam actions.
class CompanyCamAccount {
public:
    CompanyCamAccount(Database &db, Records &records, OwnerFiles &files)
        : _db(db)
        , _records(records)
        , _files(files)
    { }

    /// GET /companycam/status: `connected`, `cc_company_name` and `oauth_available`.
    Response status(std::int64_t companyId);
    /// Connects the company for `userId`: by the consent page's Allow (no token), or by a pasted
    /// token whose form is checked first (422, the token never in the reply).
    void connect(std::int64_t companyId, std::int64_t userId);
    Response connectWithToken(std::int64_t companyId, std::int64_t userId, const Json &body);
    /// Ends the connection and forgets the token; the projects and links stay for a later one.
    Response disconnect(std::int64_t companyId);

    /// GET /companycam/projects?query=: the CompanyCam projects whose name or address holds the
    /// query, any case; all of them for an empty one.
    Response projects(std::int64_t companyId, const QString &query);
    /// GET, POST and DELETE /companycam/projects/{id}/link for a job of the company (404 for
    /// another's): the linked CompanyCam project's id, or null; a link to the CompanyCam project
    /// `companycam_project_id` names (422 when the company has none of that id) or, without
    /// one, to a CompanyCam project made for the job; the link removed.
    Response link(std::int64_t companyId, const QString &projectId);
    Response linkTo(std::int64_t companyId, const QString &projectId, const Json &body);
    Response unlink(std::int64_t companyId, const QString &projectId);
    /// POST /companycam/projects/{id}/pull-photos: each photo of the linked CompanyCam project not
    /// brought in before put into the job's files, one file each; `imported` counts them.
    Response pullPhotos(std::int64_t companyId, const QString &projectId);

private:
    std::optional<Json> connection(std::int64_t companyId);
    // 409 unless the company is connected.
    void requireConnected(std::int64_t companyId);
    void connectWith(std::int64_t companyId, std::int64_t userId, const Json &token);
    std::int64_t requireJob(std::int64_t companyId, const QString &projectId);
    std::optional<Json> linkOf(std::int64_t companyId, std::int64_t jobId);
    Json madeForJob(std::int64_t companyId, std::int64_t jobId);
    void seed(std::int64_t companyId);

    Database &_db;
    Records &_records;
    OwnerFiles &_files;
};

} // namespace backend
