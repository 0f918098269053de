#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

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

    /// Whether `segment` names a kind of record the trash keeps.
    static bool isKind(const QString &segment);
    /// GET /trash/summary, GET /trash/{kind} and /trash/{kind}/deleters, POST
    /// /trash/{kind}/{id}/restore and DELETE /trash/{kind}/{id}.
    Response summary(std::int64_t companyId);
    Response list(std::int64_t companyId, const std::string &kind, const Request &request);
    Response deleters(std::int64_t companyId, const std::string &kind);
    Response restore(std::int64_t companyId, const std::string &kind, std::int64_t id);
    Response purge(std::int64_t companyId, const std::string &kind, std::int64_t id);

private:
    /// A deleted record with when and by whom it was deleted.
    struct Deleted {
        Json record;
        std::string deletedAt;
        std::optional<std::int64_t> deletedBy; // unknown for records deleted before it was kept
    };
    /// The kind's deleted records, the latest first.
    std::vector<Deleted> deleted(std::int64_t companyId, const std::string &kind);
    /// `{id, name}` of the user who deleted a record, null when unknown.
    Json deleter(std::optional<std::int64_t> userId);

    Database &_db;
    Records &_records;
};

} // namespace backend
