#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

struct Session;

/// The company's kanban stages: the list in board order, the deleted ones, the catalogue of
/// automatic actions, and the writes. A new stage gets a slug of its own, unique among the
/// company's stages, and a place before the closing (final and cancelled) stages; a stage that
/// still holds projects cannot be deleted, and a deleted one leaves no stage's transitions and
/// no rule that is on naming it. Resetting to the defaults takes the projects to the new stage
/// of their stage's slug (else the default stage), and a stage it replaced can be restored in
/// place of its replacement.
class KanbanStages {
public:
    KanbanStages(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// GET and POST /kanban-stages.
    Response list(std::int64_t companyId, bool deleted);
    Response create(const Session &session, const Json &body);
    /// GET /kanban-stages/auto-action-types, in the company's language.
    Response actionTypes(std::int64_t companyId);
    /// GET /kanban-stages/workflow-email-templates and /contract-templates (`collection`).
    Response templateList(std::int64_t companyId, const char *collection);
    /// POST /kanban-stages/reorder and /reset-defaults.
    Response reorder(std::int64_t companyId, const Json &body);
    Response reset(std::int64_t companyId, const std::string &language);
    /// GET, PATCH or PUT and DELETE /kanban-stages/{id}, and POST /kanban-stages/{id}/restore.
    Response show(std::int64_t companyId, std::int64_t id);
    /// A change of the automatic actions is checked as its saver could carry them out, and the
    /// saver is kept with them.
    Response update(const Session &session, std::int64_t id, const Json &body);
    Response remove(const Session &session, std::int64_t id);
    Response restore(std::int64_t companyId, std::int64_t id);

private:
    std::vector<Json> stages(std::int64_t companyId, bool deleted);
    /// The company's stored e-mail or contract templates as options: id, slug, name, trigger.
    std::vector<Json> templates(std::int64_t companyId, const char *collection);
    /// The stage of the company whose slug is `slug`, other than `except`.
    bool slugTaken(std::int64_t companyId, const std::string &slug,
        std::optional<std::int64_t> except = std::nullopt);
    std::string uniqueSlug(std::int64_t companyId, const std::string &name);
    /// Checks the writable members of a stage; refuses the first that is malformed.
    void checkStageFields(const Session &session, const Json &body);
    /// The stage's allowed transitions with the ids of deleted stages left out; refuses an id
    /// that names no stage of the company.
    Json liveTransitions(std::int64_t companyId, const Json &transitions);
    /// Takes the stage `gone` out of every other stage's transitions and every rule that is on.
    void forgetStage(std::int64_t companyId, const Json &gone);
    /// Moves the projects and phases standing in the stage `fromId` to the stage `to`.
    void moveCards(std::int64_t companyId, std::int64_t fromId, const Json &to);

    Database &_db;
    Records &_records;
};

} // namespace backend
