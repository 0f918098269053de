#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/password_hasher.h"

namespace backend {

struct Session;
class Team;
class WaitingWrites;

/// A team member created together with a new account whose password the manager sets
/// (POST /companies/{id}/team/create-with-user). The password is hashed off the event loop,
/// so the answer comes later, from a transaction of its own.
class MemberAccounts {
public:
    MemberAccounts(Database &db, WaitingWrites &writes, PasswordHasher &hasher, Team &team)
        : _db(db)
        , _writes(writes)
        , _hasher(hasher)
        , _team(team)
    { }

    /// Whether `path` is the one this class answers.
    static bool handles(const Request &request, const QStringList &path);
    void create(const Session &session, const Request &request, const QStringList &path,
        const Responder &respond);

private:
    Database &_db;
    WaitingWrites &_writes;
    PasswordHasher &_hasher;
    Team &_team;
};

} // namespace backend
