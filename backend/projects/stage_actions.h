#pragma once

#include "backend/messaging/outbox.h"
#include "backend/projects/stage_preview.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/write_as.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

struct Session;

/// Carries out, for a project that has just entered a stage, the stage's enabled automatic
/// actions and the move's additional ones, as the move's body allows. Each runs as the person
/// who moved the project, as the direct request it stands for would (an activity as POST
/// /activities, a task as POST /tasks, a field as PATCH /projects/{id}, a contract as POST
/// /contracts and its send, a deposit as the quote's change and its deposit request), with
/// that request's right, body, reference checks and handler: an action that request would be
/// refused for refuses the move with the same answer, the action named. A move made for no
/// person (a client's answer on a link) runs the stage's actions as the member who saved them.
/// Mails go to the outbox, team notices to the members' notifications.
class StageActions {
public:
    StageActions(Database &db, Records &records, Outbox &outbox, WriteAs writeAs)
        : _db(db)
        , _records(records)
        , _outbox(outbox)
        , _writeAs(std::move(writeAs))
        , _preview(db, records)
    { }

    /// One result (`type`, `status`, `message`) per action, in the stage's order and then the
    /// additional actions' order. Refuses a malformed body before anything is done. `mover` is
    /// the person who moved the project, none for a move no person made.
    Json run(const Session *mover, std::int64_t companyId, const Json &project, const Json &stage,
        const Json &body);

    /// Refuses a move body whose skip flags, overrides or additional actions are malformed.
    static void checkBody(const Json &body);

private:
    struct Run;
    Json runOne(const Run &run, const Json &action, bool &activitiesDone);
    Json carryOut(const Run &run, const std::string &type, const Json &action);
    Json createActivities(const Run &run, const Json &action);
    Json createTasks(const Run &run, const Json &action);
    Json updateField(const Run &run, const Json &action);
    Json mailClient(const Run &run, const Json &action, const char *override);
    Json sendEmail(const Run &run, const Json &action);
    Json notifyTeam(const Run &run, const Json &action);
    Json sendContract(const Run &run, const Json &action);
    Json requestDeposit(const Run &run, const Json &action);
    /// Queues the project's one review request, with the action's delay, template and the
    /// move's recipients.
    Json requestReview(const Run &run, const Json &action);
    /// Refuses the mails of `recipients` that no mail sent by hand could go to, and those past
    /// what one move may mail; counts the others in.
    static void countMails(const Run &run, const std::vector<std::string> &recipients);

    /// The member a stage's assignee rule names for the project: `assign_to` of the action
    /// (the project's owner when it names none), and the people who take part.
    struct Assignees {
        Json assignedTo;
        Json everyone = Json::array();
    };
    Assignees assigneesOf(const Run &run, const Json &entry);
    /// The mail of `action` to each of `recipients`, through the outbox; gives the result of
    /// `type` that says what became of them.
    Json mail(const Run &run, const std::string &type, const Json &action,
        const std::vector<std::string> &recipients, const std::string &note = {});
    Json writeAs(
        const Run &run, const QByteArray &method, const QStringList &segments, const Json &body);

    Database &_db;
    Records &_records;
    Outbox &_outbox;
    WriteAs _writeAs;
    StagePreview _preview;
};

} // namespace backend
