#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct DocumentNumber;

struct Session;

/// A project's phases in their order, as the project's own record and its details bundle carry
/// them.
Json projectPhaseList(Records &records, std::int64_t companyId, std::int64_t projectId);

/// The code the company's next project is given: its prefix (upper case, no dashes, "P" when
/// none), a dash and five digits, above every code of that prefix given before and never below
/// the configured start.
DocumentNumber nextProjectCode(Database &db, std::int64_t companyId);

/// What a project carries beyond its stored fields: a code unique within the company (given
/// or generated from the company's prefix), notes written with their activity-log entry, the
/// split of a project into phases (and a phase's change and removal), and its summary and details
/// bundle counted from the records that hang on it.
class ProjectRecords {
public:
    ProjectRecords(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// A project's create (POST /projects) or change (PUT or PATCH /projects/{id}, `projectId`)
    /// is only checked here and then stored by the collection: its code must be free.
    void checkCode(
        std::int64_t companyId, const Request &request, std::optional<std::int64_t> projectId);
    /// GET /projects/{id}/summary, /details-bundle and /job-header-pdf, and POST
    /// /projects/{id}/generate-code, /notes and /phases (a split), for a project of the company.
    Response summary(std::int64_t companyId, std::int64_t projectId);
    Response detailsBundle(std::int64_t companyId, std::int64_t projectId);
    Response jobHeader(std::int64_t companyId, std::int64_t projectId);
    Response generateCode(std::int64_t companyId, std::int64_t projectId);
    Response addNote(const Session &session, std::int64_t projectId, const Json &body);
    Response split(std::int64_t companyId, std::int64_t projectId, const Json &body);
    /// /phases/{id}; nothing for what the collection serves.
    std::optional<Response> phase(
        std::int64_t companyId, std::int64_t phaseId, const Request &request);

private:
    Json summaryOf(std::int64_t companyId, std::int64_t projectId);

    Database &_db;
    Records &_records;
};

} // namespace backend
