#pragma once

#include "backend/database.h"
#include "backend/http_types.h"
#include "backend/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// The company's deleted records, one kind at a time (clients, projects, quotes, orders,
/// invoices, payments, tasks, contracts): how many of each, a searchable page of one kind,
/// restoring one and deleting one for good.
class Trash {
public:
    Trash(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// Answers a path under /trash; nothing when `path` names no trash action.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    Response summary(std::int64_t companyId);
    Response list(std::int64_t companyId, const std::string &kind, const Request &request);
    Response restore(std::int64_t companyId, const std::string &kind, std::int64_t id);
    Response purge(std::int64_t companyId, const std::string &kind, std::int64_t id);

    /// The kind's deleted records with the time each was deleted.
    std::vector<std::pair<Json, std::string>> deleted(
        std::int64_t companyId, const std::string &kind);

    Database &_db;
    Records &_records;
};

} // namespace backend
