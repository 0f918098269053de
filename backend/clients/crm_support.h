#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/resources.h"

#include <optional>

namespace backend {

struct Session;

/// The CRM behaviours beyond the generic collections: the company's pricing settings (a stored
/// document whose writes merge), one primary contact per client, the order of the project
/// types, and contract mailing, which this stand-in does not do (501).
class CrmSupport {
public:
    CrmSupport(Database &db, Records &records, Resources &resources)
        : _db(db)
        , _records(records)
        , _resources(resources)
    { }

    /// /companies/{id}/pricing/settings, for the session's own company only.
    Response pricingSettings(
        const Session &session, const QString &companyId, const Request &request);
    /// POST /clients/{id}/contacts/{contact}/set-primary and GET /clients/{id}/contacts.
    Response setPrimaryContact(
        std::int64_t companyId, std::int64_t clientId, std::int64_t contactId);
    Response clientContacts(std::int64_t companyId, std::int64_t clientId, const Request &request);
    /// POST /project-types/reorder.
    Response reorderProjectTypes(std::int64_t companyId, const Request &request);

private:
    Response pricingSettingsOf(
        const Session &session, std::int64_t companyId, const Request &request);

    Database &_db;
    Records &_records;
    Resources &_resources;
};

} // namespace backend
