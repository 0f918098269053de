#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

/// What a card (a project, or a phase of one) must pass to enter a kanban stage: the move
/// must be one its present stage allows, and the target stage must have room under its WIP
/// limit. Refusals are 422 replies with a message the client shows.
class StageRules {
public:
    StageRules(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// The company's stage of that slug; 422 on `field` when there is none.
    Json stageBySlug(std::int64_t companyId, const std::string &slug, const char *field = "stage");
    /// The company's stage of that id; 422 on `kanban_stage_id` when there is none.
    Json stageById(std::int64_t companyId, const std::string &id);

    /// Refuses the move of the card `cardId` from the stage `fromStageId` (none when it has
    /// none) into `target` when the present stage does not allow it or the target is full.
    void checkEntry(std::int64_t companyId, const std::string &fromStageId, const Json &target,
        std::int64_t cardId);

    /// Refuses (422 `open_activities`) the move of the project into the final stage `target`
    /// while it has open activities and the company's rule `all_activities_completed` is on:
    /// that rule moves it once the last one is done.
    void checkFinalEntry(std::int64_t companyId, const Json &target, std::int64_t projectId);
    /// The project's activities that are neither completed nor cancelled.
    std::int64_t openActivitiesOf(std::int64_t companyId, std::int64_t projectId);

private:
    /// The cards (projects and phases) standing in the stage, `cardId` left out.
    std::int64_t cardsIn(std::int64_t companyId, const std::string &stageId, std::int64_t cardId);

    Database &_db;
    Records &_records;
};

} // namespace backend
