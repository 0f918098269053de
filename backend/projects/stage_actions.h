#pragma once

#include "backend/messaging/outbox.h"
#include "backend/projects/stage_preview.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

/// Carries out, for a project that has just entered a stage, the stage's enabled automatic
/// actions and the move's additional ones, as the move's body allows. Activities, tasks, field
/// updates and review requests (queued as a completion's are) are made for real; e-mails, team
/// notices, contracts and deposit requests are reported as not sent, since this server sends
/// nothing. The client's e-mails go to the outbox, whose log keeps them as not sent.
class StageActions {
public:
    StageActions(Database &db, Records &records, Outbox &outbox)
        : _db(db)
        , _records(records)
        , _outbox(outbox)
        , _preview(db, records)
    { }

    /// One result (`type`, `status`, `message`) per action, in the stage's order and then the
    /// additional actions' order. Refuses a malformed body before anything is done.
    Json run(std::int64_t companyId, const Json &project, const Json &stage, const Json &body);

    /// Refuses a move body whose skip flags, overrides or additional actions are malformed.
    static void checkBody(const Json &body);

private:
    Json runOne(std::int64_t companyId, const Json &project, const Json &stage, const Json &action,
        const Json &body, bool &activitiesDone);
    Json createActivities(
        std::int64_t companyId, const Json &project, const Json &action, const Json &body);
    Json createTasks(std::int64_t companyId, const Json &project, const Json &action);
    Json updateField(std::int64_t companyId, const Json &project, const Json &action);
    /// Queues the project's one review request.
    Json requestReview(std::int64_t companyId, const Json &project);
    /// Logs the client's mail of a notify_client or send_email action in the outbox.
    void logClientMail(
        std::int64_t companyId, const Json &project, const Json &stage, const Json &action);

    Database &_db;
    Records &_records;
    Outbox &_outbox;
    StagePreview _preview;
};

} // namespace backend
