#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <vector>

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

    /// POST /tasks, and any other method on /tasks as its list; GET /tasks/stats.
    Response create(const Session &session, const Request &request);
    Response list(const Session &session, const Request &request);
    Response stats(const Session &session);
    /// GET /tasks/today (the session's open tasks due by today) and /tasks/requested (those it
    /// asked of others).
    Response dueToday(const Session &session);
    Response requestedOfOthers(const Session &session);
    /// PATCH or PUT /tasks/{id}.
    Response update(const Session &session, std::int64_t id, const Request &request);
    /// POST and the other methods of /tasks/{id}/comments, and /tasks/{id}/comments/{comment},
    /// which only its author changes; each needs the task to be the company's.
    Response addComment(const Session &session, std::int64_t id, const Request &request);
    Response comments(const Session &session, std::int64_t id, const Request &request);
    Response comment(
        const Session &session, std::int64_t id, const QString &commentId, const Request &request);
    /// The scope of a task's comments; 404 when the task is not the company's.
    RecordScope commentsOf(const Session &session, std::int64_t id);

private:
    /// The tasks as lists show them: each with the person it is assigned to, the one who made
    /// it and its project's name and code.
    Json shown(std::int64_t companyId, std::vector<Json> tasks);
    /// The tasks of the session's company that `query` finds and `keep` takes.
    template <typename Keep>
    Response tasksWhere(const Session &session, const ListQuery &query, Keep keep);
    /// Every task where one of `keys` names the session's user.
    static ListQuery heldOrMadeBy(const Session &session, std::vector<std::string> keys);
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
