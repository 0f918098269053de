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
/// company's stages; a stage that still holds projects cannot be deleted.
class KanbanStages {
public:
    KanbanStages(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// GET and POST /kanban-stages.
    Response list(std::int64_t companyId, bool deleted);
    Response create(std::int64_t companyId, const Json &body);
    /// GET /kanban-stages/auto-action-types.
    static Response actionTypes();
    /// GET /kanban-stages/workflow-email-templates and /contract-templates (`collection`).
    Response templateList(std::int64_t companyId, const char *collection);
    /// POST /kanban-stages/reorder and /reset-defaults.
    Response reorder(std::int64_t companyId, const Json &body);
    Response reset(std::int64_t companyId, const std::string &language);
    /// GET, PATCH or PUT and DELETE /kanban-stages/{id}, and POST /kanban-stages/{id}/restore.
    Response show(std::int64_t companyId, std::int64_t id);
    Response update(std::int64_t companyId, std::int64_t id, const Json &body);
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
    void checkStageFields(std::int64_t companyId, const Json &body);

    Database &_db;
    Records &_records;
};

} // namespace backend
