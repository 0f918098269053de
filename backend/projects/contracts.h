#pragma once

#include "backend/messaging/outbox.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// A project's contracts: generated from one of the company's contract templates, whose
/// `{{name}}` variables are filled with the project's, client's and company's values, escaped;
/// sent and resent to the client through the outbox. Signing happens on the client's side,
/// which this stand-in does not serve: a contract holds a signed PDF only when it was stored so.
class Contracts {
public:
    Contracts(Database &db, Records &records, Outbox &outbox)
        : _db(db)
        , _records(records)
        , _outbox(outbox)
    { }

    /// GET /projects/{id}/contracts.
    Response ofProject(std::int64_t companyId, std::int64_t projectId);
    /// POST /contracts and GET /contracts/{id}.
    Response create(std::int64_t companyId, const Request &request);
    Response show(std::int64_t companyId, std::int64_t id);
    /// POST /contracts/{id}/send, or /resend when `again`, and GET /contracts/{id}/signed-pdf.
    Response send(std::int64_t companyId, std::int64_t id, const Request &request, bool again);
    Response signedPdf(std::int64_t companyId, std::int64_t id);

private:
    /// The stored contract with its client's `name` and `email` as they are now.
    Json withClient(std::int64_t companyId, Json contract);

    Database &_db;
    Records &_records;
    Outbox &_outbox;
};

} // namespace backend
