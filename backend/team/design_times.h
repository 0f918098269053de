#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QString>

namespace backend {

struct Session;

/// The active time designers spent on projects, in windows the app measures and sends. A
/// window counts for the signed-in user, never for anyone the body names, and once per
/// (`client_session_id`, `started_at`), so a send that is tried again counts once. The report
/// sums the windows of a period by designer and by project: for the whole company to the owner
/// and to members holding `reports.view`, else the member's own time.
class DesignTimes {
public:
    DesignTimes(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    Response record(const Session &session, const QString &projectId, const Request &request);
    Response report(const Session &session, const Request &request);

private:
    Json userName(std::int64_t userId);
    Json projectName(std::int64_t companyId, std::int64_t projectId);

    Database &_db;
    Records &_records;
};

} // namespace backend
