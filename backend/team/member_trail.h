#pragma once

#include "backend/administration/audit_trail.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>

namespace backend {

/// Keeps the changes of a company's memberships in the company's audit trail, as changes of the
/// member's "User": their role, the permissions they hold and whether they are blocked. A member
/// who joins is a create, one who is removed a delete, with the member's name as the label.
class MemberTrail {
public:
    MemberTrail(Database &db, AuditTrail &trail)
        : _db(db)
        , _trail(trail)
    { }

    /// The membership of `userId` in the company as the trail keeps it: `role`, `permissions`
    /// (the keys it grants, in order) and `is_blocked`; an empty object for no membership.
    Json membership(std::int64_t companyId, std::int64_t userId);
    /// Enters what `causerId` changed of the membership of `userId`, from `before` (as
    /// `membership` gave it) to how it stands now; nothing when nothing changed.
    void changed(
        std::int64_t companyId, std::int64_t causerId, std::int64_t userId, const Json &before);

private:
    Database &_db;
    AuditTrail &_trail;
};

} // namespace backend
