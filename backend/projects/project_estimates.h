#pragma once

#include "backend/messaging/outbox.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// The estimate documents of a project: numbered drafts whose totals are summed from their
/// lines, sent to the project's client, accepted, and paid toward. Export to the accounting
/// service is an outside service this stand-in does not reach (501).
class ProjectEstimates {
public:
    ProjectEstimates(Database &db, Records &records, Outbox &outbox)
        : _db(db)
        , _records(records)
        , _outbox(outbox)
    { }

    /// GET and POST /projects/{id}/estimates.
    Response listOfProject(std::int64_t companyId, std::int64_t projectId);
    Response create(std::int64_t companyId, std::int64_t projectId, const Request &request);
    /// GET, PUT or PATCH and DELETE /project-estimates/{id}.
    Response show(std::int64_t companyId, std::int64_t id);
    Response change(std::int64_t companyId, std::int64_t id, const Request &request);
    Response remove(const Session &session, std::int64_t id);
    /// POST /project-estimates/{id}/payments, /accept and /send.
    Response recordPayment(std::int64_t companyId, std::int64_t id, const Request &request);
    Response accept(std::int64_t companyId, std::int64_t id);
    Response send(std::int64_t companyId, std::int64_t id);

private:
    Database &_db;
    Records &_records;
    Outbox &_outbox;
};

} // namespace backend
