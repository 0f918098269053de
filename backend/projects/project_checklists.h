#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// A project's production checklist: none until it is created; the fixed items toggle and can be
/// ignored, custom items are added, toggled, ignored, given an option and removed, and every
/// toggle is written to the history. A PUT changes only the members it names.
class ProjectChecklists {
public:
    ProjectChecklists(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// GET and PUT /projects/{id}/checklist: a first PUT makes it.
    Response show(std::int64_t companyId, std::int64_t projectId);
    Response replace(std::int64_t companyId, std::int64_t projectId, const Request &request);
    /// Every other path under it needs the checklist to exist (404 `checklist_not_found`).
    void requireExisting(const Session &session, std::int64_t projectId);
    /// POST .../checklist/toggle/{item} and .../items/{item}/ignore, of a fixed item.
    Response toggle(const Session &session, std::int64_t projectId, const QString &item);
    Response ignore(const Session &session, std::int64_t projectId, const QString &item);
    /// POST .../checklist/apply-template: the template's items the checklist lacks.
    Response applyTemplate(const Session &session, std::int64_t projectId, const Request &request);
    /// The items (`name`, `category`) the project's checklist lacks are added to it, the
    /// checklist made first when the project has none.
    void takeItems(std::int64_t companyId, std::int64_t projectId, const Json &items);
    /// POST .../checklist/custom-items, DELETE .../custom-items/{item} and POST
    /// .../custom-items/{item}/toggle, /ignore and /option (`action`; 404 for another).
    Response addCustomItem(const Session &session, std::int64_t projectId, const Request &request);
    Response removeCustomItem(
        const Session &session, std::int64_t projectId, const QString &itemId);
    Response changeCustomItem(const Session &session, std::int64_t projectId, const QString &itemId,
        const QString &action, const Request &request);

private:
    // A checklist being changed, with who changes it and when.
    struct Change {
        std::int64_t companyId = 0;
        Json checklist;
        std::string who;
        std::string now;
    };
    Change existing(const Session &session, std::int64_t projectId);
    Response saved(std::int64_t projectId, const Change &change);
    static int addLackedItems(Json &checklist, const Json &items, const std::string &now);
    std::optional<Json> stored(std::int64_t companyId, std::int64_t projectId);
    Response answer(Json checklist);
    Json save(std::int64_t companyId, std::int64_t projectId, const Json &checklist);

    Database &_db;
    Records &_records;
};

} // namespace backend
