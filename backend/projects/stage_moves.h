#pragma once

#include "backend/projects/stage_actions.h"
#include "backend/projects/stage_rules.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/write_as.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class Resources;
struct Session;

/// A project's move to another kanban stage (PATCH /projects/{id}/stage) and to a place in a
/// column (PATCH /projects/{id}/reorder): the move is checked against the present stage's
/// allowed transitions and the target's WIP limit, the columns' `kanban_order` is numbered
/// anew, and the target stage's automatic actions are carried out and reported.
class StageMoves {
public:
    StageMoves(
        Database &db, Records &records, Resources &resources, Outbox &outbox, WriteAs writeAs)
        : _db(db)
        , _records(records)
        , _resources(resources)
        , _rules(db, records)
        , _actions(db, records, outbox, std::move(writeAs))
    { }

    /// PATCH or PUT /projects/{id}/stage, and /projects/{id}/reorder when `reorder`, made by
    /// `mover` in `companyId`; none for a move that no person asked for. A refused action of
    /// the target stage refuses the move.
    Response move(const Session *mover, std::int64_t companyId, std::int64_t projectId,
        const Json &body, bool reorder);
    /// The slug of the stage a general write of the project (`changes` of PUT or PATCH
    /// /projects/{id}) takes it to, when that is another stage than its own: its
    /// `kanban_stage_id`, else a `stage` other than the one it has. Such a write is a move.
    std::optional<std::string> stageOfWrite(
        std::int64_t companyId, std::int64_t projectId, const Json &changes);
    /// What a card must pass to enter a stage.
    StageRules &rules() { return _rules; }

private:
    /// Numbers the projects of the stage 0, 1, ... with `projectId` at `place` (clamped),
    /// or without it when `place` is none.
    void renumber(std::int64_t companyId, const std::string &stageId, std::int64_t projectId,
        std::optional<std::int64_t> place);

    Database &_db;
    Records &_records;
    Resources &_resources;
    StageRules _rules;
    StageActions _actions;
};

} // namespace backend
