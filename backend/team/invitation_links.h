#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <QString>

namespace backend {

class PasswordHasher;
class Team;
class WaitingWrites;

/// What the mailed invitation link opens without a session: the invitation itself
/// (GET /invitations/{token}) and joining with a new account for the invited address
/// (POST /invitations/{token}/accept-with-registration). An unknown or cancelled token is 404,
/// an expired one 410, a used one 409.
class InvitationLinks {
public:
    InvitationLinks(Database &db, WaitingWrites &writes, PasswordHasher &hasher, Team &team)
        : _db(db)
        , _writes(writes)
        , _hasher(hasher)
        , _team(team)
    { }

    /// The company (`name`, `trade_name`, `logo`), the inviter's `name`, the `role`, the
    /// `email` invited and whether that address has an account (`has_account`).
    Response show(const QString &token);
    /// What a browser gets for the mailed link: a page saying who invites the address to which
    /// company in which role, and how to accept in the program; a link that cannot be used says
    /// why.
    Response page(const QString &token);
    /// Makes the account (`name`, `password`, `password_confirmation`; 422 by field), joins
    /// the company and answers the new session's `token` (201). The password is hashed off the
    /// event loop, so the answer comes later.
    void acceptWithRegistration(
        const QString &token, const Request &request, const Responder &respond);

private:
    struct Found {
        std::int64_t companyId = 0;
        std::int64_t invitedBy = 0;
        std::string email;
        std::string role;
        /// The custom role the invitation gives; null for a built-in one.
        Json roleLabel;
    };
    /// The invitation that `token` opens, refused as the class says when it cannot be used.
    Found usable(const QString &token);

    Database &_db;
    WaitingWrites &_writes;
    PasswordHasher &_hasher;
    Team &_team;
};

} // namespace backend
