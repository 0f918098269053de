#pragma once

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
    explicit Admin(Database &db)
        : _db(db)
    { }

    void setOperators(const QStringList &accounts);

    /// Refuses a user who is no operator of the service (403): every path under /admin needs one.
    void requireOperator(const Session &session);
    /// GET /admin/dashboard, /admin/companies, /admin/companies/{id}, /admin/users and
    /// /admin/live-feed.
    Response dashboard();
    Response companies(const Request &request);
    Response company(std::int64_t companyId);
    Response users(const Request &request);
    static Response liveFeed();

private:
    bool isOperator(std::int64_t userId);
    Json companyRow(std::int64_t companyId, const Json &data, const std::string &createdAt);

    Database &_db;
    std::set<std::int64_t> _operatorIds;
    std::set<std::string> _operatorEmails; // lower-case, counted once verified
};

} // namespace backend
