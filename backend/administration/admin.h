#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <optional>
#include <set>
#include <string>

namespace backend {

struct Session;

/// The operators' back office under /admin: open only to the accounts named operators when
/// the program starts (`--operator EMAIL`); everyone else gets 403.
class Admin {
public:
    explicit Admin(Database &db)
        : _db(db)
    { }

    void setOperators(const QStringList &emails);

    /// Answers a path under /admin; nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    bool isOperator(std::int64_t userId);
    Response dashboard();
    Response companies(const Request &request);
    Response company(std::int64_t companyId);
    Response users(const Request &request);
    Json companyRow(std::int64_t companyId, const Json &data, const std::string &createdAt);

    Database &_db;
    std::set<std::string> _operators; // lower-case e-mail addresses
};

} // namespace backend
