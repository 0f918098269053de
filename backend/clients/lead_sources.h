#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/resources.h"
#include "backend/server/uploads.h"

#include <cstdint>

namespace backend {

struct Session;

/// The company's inbound lead endpoints. Each source has a secret address; a form posted to it
/// (no session needed) is kept as the source's last payload and becomes a client and a project
/// in the source's column, its fields taken by the source's map or by common field names. The
/// address is kept only as its token's hash: the create and the regenerate that make it answer
/// it, every other reply answers no `endpoint_url`.
class LeadSources {
public:
    LeadSources(Database &db, Records &records, Resources &resources, Uploads &uploads)
        : _db(db)
        , _records(records)
        , _resources(resources)
        , _uploads(uploads)
    { }

    Response list(const Session &session);
    Response create(const Session &session, const Request &request);
    Response change(const Session &session, const QString &id, const Request &request);
    Response remove(const Session &session, const QString &id);
    Response regenerateToken(const Session &session, const QString &id);
    Response lastPayload(const Session &session, const QString &id);
    /// A submission to the address holding `token`; refused while the source is off.
    Response receive(const QString &token, const Request &request);
    /// Keeps only the hashes of the addresses an older run stored in clear with its sources.
    void hashClearAddresses();

private:
    Json readFields(std::int64_t companyId, const Request &request, bool creating);
    /// A new address for the source, replacing its earlier one; gives it.
    QString issueToken(std::int64_t companyId, std::int64_t sourceId);
    Json makeLead(std::int64_t companyId, const Json &source, const Json &payload);

    Database &_db;
    Records &_records;
    Resources &_resources;
    Uploads &_uploads;
};

} // namespace backend
