#pragma once

#include "backend/administration/audit_trail.h"
#include "backend/administration/service_events.h"

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

class BodyShape;

struct Session;
class Resources;
class Uploads;

/// Companies and membership: company set-up (the creator becomes its owner and the company is
/// seeded), the company record, the user's companies and the choice of the current one.
class Companies {
public:
    Companies(Database &db, Records &records, Uploads &uploads, Resources &resources,
        ServiceEvents &events, AuditTrail &trail);

    /// Answers a path under /companies; `path` is the rest after "companies".
    Response handle(const Session &session, const Request &request, const QStringList &path);
    /// GET /user/companies
    Response userCompanies(const Session &session);
    /// POST /user/current-company
    Response setCurrentCompany(const Session &session, const Request &request);

    /// The user's membership in the company as the signed-in user's `company` carries it.
    Json membershipJson(std::int64_t userId, std::int64_t companyId);
    /// Whether a new company waits for the operators' review: only where operators are named
    /// (`--operator`), since otherwise nobody could ever approve it.
    void holdNewCompaniesForReview(bool held) { _heldForReview = held; }

private:
    Response create(const Session &session, const Request &request);
    Response update(const Session &session, std::int64_t companyId, const Request &request);
    /// The members of a JSON body, or of a form read as the kinds `shape` declares and checked
    /// against it.
    Json readFields(const Request &request, const BodyShape &shape);
    // Refuses (422) a document kind's start below the number its documents have reached.
    void refuseStartsPassedOver(const Json &changes, std::int64_t companyId);
    // Refuses (422) a checklist category put on a stage the company does not have; one kept
    // where it was stored passes.
    void requireChecklistStages(std::int64_t companyId, const Json &body);
    std::optional<Json> load(std::int64_t companyId);
    Json availableIntegrationsOf(std::int64_t companyId);
    void save(std::int64_t companyId, const Json &data);
    std::vector<std::pair<std::int64_t, QString>> companiesOf(std::int64_t userId);

    Database &_db;
    Records &_records;
    Uploads &_uploads;
    Resources &_resources;
    ServiceEvents &_events;
    AuditTrail &_trail;
    bool _heldForReview = false;
};

} // namespace backend
