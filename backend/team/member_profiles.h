#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>

namespace backend {

class PasswordHasher;
struct Session;
class Team;
class WaitingWrites;

/// A change of a member (PUT or PATCH /companies/{id}/team/{member}). The member's account,
/// its `name`, `email` and `password`, is changed only when this company made it (with the
/// member) and it belongs to no other company (else 403 `account_not_managed`). An `email`
/// of another account answers 409 `EMAIL_BELONGS_TO_EXISTING_USER` with
/// `details.existing_user`; with `adopt_existing_user` that account gets an invitation with
/// the member's role and permissions instead. A password is hashed off the event loop, so
/// the answer may come later.
class MemberProfiles {
public:
    MemberProfiles(Database &db, WaitingWrites &writes, PasswordHasher &hasher, Team &team)
        : _db(db)
        , _writes(writes)
        , _hasher(hasher)
        , _team(team)
    { }

    void update(const Session &acting, std::int64_t companyId, std::int64_t userId,
        const Request &request, const Responder &respond);

private:
    /// Refuses a change of an account that is not the company's own to change.
    void requireManagedAccount(std::int64_t companyId, std::int64_t userId);
    void writeAccount(std::int64_t userId, const Json &body, const QByteArray &passwordHash);
    Response invitePerson(const Session &acting, std::int64_t companyId, std::int64_t userId,
        const std::string &email, const Request &request);

    Database &_db;
    WaitingWrites &_writes;
    PasswordHasher &_hasher;
    Team &_team;
};

} // namespace backend
