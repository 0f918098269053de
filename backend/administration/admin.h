#pragma once

#include "backend/administration/audit_trail.h"
#include "backend/administration/service_events.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <optional>
#include <set>
#include <string>

namespace backend {

struct Session;

/// The operators' back office under /admin: open only to the accounts named operators when
/// the program starts (`--operator ID` or `--operator EMAIL`); everyone else gets 403. An
/// address names its account only once that address is verified, so that registering it or
/// changing a profile to it gives nothing.
class Admin {
public:
    Admin(Database &db, ServiceEvents &events, AuditTrail &trail)
        : _db(db)
        , _events(events)
        , _trail(trail)
    { }

    void setOperators(const QStringList &accounts);

    /// Refuses a user who is no operator of the service (403): every path under /admin needs one.
    void requireOperator(const Session &session);
    bool isOperator(std::int64_t userId);
    /// GET /admin/dashboard: the service's counts, the companies waiting for review and the
    /// newest users.
    Response dashboard(const Request &request);
    /// GET /admin/companies (`page`, `search` by name, `status` verified or pending), 15 a page.
    Response companies(const Request &request);
    /// GET /admin/companies/{id}: the `company`, its `team_members` (`role`, `user`) and the
    /// `stats` of its clients, projects and quotes.
    Response company(const Request &request, std::int64_t companyId);
    /// GET /admin/users (`page`, `search` by name or e-mail), newest first, 15 a page.
    Response users(const Request &request);
    /// GET /admin/live-feed (`after`).
    Response liveFeed(const Request &request) { return _events.feed(request); }
    /// POST /admin/users/{id}/impersonate: a session of the user for an hour, marked with the
    /// operator who opened it; another operator's account is refused (403).
    Response impersonate(const Session &session, std::int64_t userId);

private:
    Json companyRow(std::int64_t companyId, const Json &data, const std::string &createdAt);
    /// The company's members, the first to join first, each `role` and `user` (a user row).
    Json teamOf(std::int64_t companyId);
    Json statsOf(std::int64_t companyId);
    /// A user as the back office lists them, with their company and last sign-in.
    Json userRow(std::int64_t userId);

    Database &_db;
    ServiceEvents &_events;
    AuditTrail &_trail;
    std::set<std::int64_t> _operatorIds;
    std::set<std::string> _operatorEmails; // lower-case, counted once verified
};

} // namespace backend
