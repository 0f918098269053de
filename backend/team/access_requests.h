#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/team/member_trail.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// A member asking for a permission they lack: the request is told to everyone who may grant
/// it (`team.edit_permissions`) as a notification; one of them approves it, which grants the
/// permission, or rejects it, and the member is told. A permission granted enters the
/// company's audit trail as a change of the member.
class AccessRequests {
public:
    AccessRequests(Database &db, Records &records, AuditTrail &trail)
        : _db(db)
        , _records(records)
        , _memberTrail(db, trail)
    { }

    /// POST /access-requests and /access-requests/{id}/decide.
    Response ask(const Session &session, const Request &request);
    Response decide(const Session &session, std::int64_t id, const Request &request);

private:
    void notify(std::int64_t companyId, std::int64_t userId, const std::string &type,
        const std::string &title, const Json &data);

    Database &_db;
    Records &_records;
    MemberTrail _memberTrail;
};

} // namespace backend
