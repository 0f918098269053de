#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

struct Session;

/// The company's facilities. One of them may be the main one, which is always active and can be
/// neither deactivated nor deleted; codes are unique within the company. Every facility is shown
/// with the counts of the projects placed in it.
class Facilities {
public:
    Facilities(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// `?active=true` lists the active facilities only, `false` the inactive ones.
    Response list(const Session &session, const Request &request);
    Response show(const Session &session, const QString &id);
    Response create(const Session &session, const Request &request);
    Response change(const Session &session, const QString &id, const Request &request);
    Response remove(const Session &session, const QString &id);
    Response toggleActive(const Session &session, const QString &id);
    /// Makes the facility the main one, and active when it was not.
    Response setMain(const Session &session, const QString &id);
    Response consolidatedReport(const Session &session);

private:
    Json readFields(std::int64_t companyId, const Request &request, const Json *stored);
    void makeOnlyMain(std::int64_t companyId, std::int64_t facilityId);
    void unassign(std::int64_t companyId, std::int64_t facilityId);
    Json stats(std::int64_t companyId, std::int64_t facilityId);
    Json withStats(std::int64_t companyId, Json facility);

    Database &_db;
    Records &_records;
};

} // namespace backend
