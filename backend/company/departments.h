#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

struct Session;

/// The company's departments. A department names its members (their memberships carry its id)
/// and labels some of the company's roles; every reply shows both.
class Departments {
public:
    Departments(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    Response list(const Session &session);
    Response create(const Session &session, const Request &request);
    Response show(const Session &session, const QString &id);
    Response change(const Session &session, const QString &id, const Request &request);
    Response remove(const Session &session, const QString &id);

private:
    Json readFields(std::int64_t companyId, const Request &request, bool creating);
    void placeMembers(std::int64_t companyId, std::int64_t departmentId, const Json &memberIds);
    Json withPeople(std::int64_t companyId, Json department);

    Database &_db;
    Records &_records;
};

} // namespace backend
