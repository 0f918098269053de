#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;
class Resources;

/// The people's tasks: who made and who holds each one, the day's list, the requested ones,
/// counts by state, completion times, and comments that only their author removes.
class Tasks {
public:
    Tasks(Database &db, Records &records, Resources &resources)
        : _db(db)
        , _records(records)
        , _resources(resources)
    { }

    /// Answers the paths under /tasks; nothing for any other path.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    Response list(const Session &session, const Request &request);
    Response create(const Session &session, const Request &request);
    Response update(const Session &session, std::int64_t id, const Request &request);
    Response stats(const Session &session);
    Response comments(
        const Session &session, std::int64_t id, const Request &request, const QStringList &rest);
    std::vector<Json> all(std::int64_t companyId);
    /// The ids of a comment's mentions that belong to the company, each once.
    Json mentionedMembers(std::int64_t companyId, const Json &ids);
    /// Each member a comment names hears of it; nobody of his own comment.
    void notifyMentioned(const Session &session, std::int64_t taskId, const Json &mentioned,
        const std::string &text);

    Database &_db;
    Records &_records;
    Resources &_resources;
};

} // namespace backend
