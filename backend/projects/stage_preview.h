#pragma once

#include "backend/messaging/template_fill.h"
#include "backend/projects/stage_rules.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace backend {

struct Session;

/// What the move dialog shows before a move: the preview of a stage's automatic actions for a
/// project (POST /projects/{id}/stage-preview), one notification rendered from its template
/// (POST /kanban-stages/{id}/notification-preview), and the drive to the site
/// (GET /projects/{id}/travel-info, which this server cannot compute: `available` false).
class StagePreview {
public:
    StagePreview(Database &db, Records &records)
        : _db(db)
        , _records(records)
        , _rules(db, records)
    { }

    /// POST /projects/{id}/stage-preview, for `viewer`: who each action reaches as it will run;
    /// the client's addresses only for a viewer who may see clients.
    Response preview(const Session &viewer, std::int64_t projectId, const Json &body);
    /// GET /projects/{id}/travel-info: the stand-in plans no travel.
    Response travelInfo(std::int64_t companyId, std::int64_t projectId);
    /// POST /kanban-stages/{id}/notification-preview, filled with the client's contact data only
    /// for a viewer who may see clients.
    Response notification(const Session &viewer, std::int64_t stageId, const Json &body);
    /// The mail that `action` sends to the client as the project enters `stage`: the active
    /// template it names by id or slug, else the company's first active stage_changed template,
    /// else the default one, filled for the project, its client and the stage in the client's
    /// language, with the template's reply-to rule. The client's contact data is filled in only
    /// `forClientViewer`: a mail sent by a member who may not see clients carries its name alone.
    FilledTemplate mailOf(std::int64_t companyId, const Json &stage, const Json &project,
        const Json &action, bool forClientViewer);

private:
    /// The addresses a mail goes to as it will run (`chosen`, preselected), then the client's and
    /// its contacts' other addresses; a client's address only when `seesClients`.
    Json recipientsOf(std::int64_t companyId, const Json &client,
        const std::vector<std::string> &chosen, bool seesClients);
    /// The company's members the "notify_team" action names by id or by role.
    Json teamRecipients(std::int64_t companyId, const Json &action);
    /// The stored workflow template of that id or slug, or null.
    Json templateOf(std::int64_t companyId, const Json &body);
    /// The mail of the template the body names (active), else of the company's, for `source`.
    FilledTemplate filledMail(std::int64_t companyId, const Json &body, const FillSource &source);

    Database &_db;
    Records &_records;
    StageRules _rules;
};

} // namespace backend
