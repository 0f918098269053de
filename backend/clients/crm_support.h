#pragma once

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
    CrmSupport(Records &records, Resources &resources)
        : _records(records)
        , _resources(resources)
    { }

    /// Answers the paths above; nothing for any other.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    /// A client's contact people under `contacts`.
    Response clientContacts(std::int64_t companyId, std::int64_t clientId, const Request &request);
    Response pricingSettings(
        const Session &session, std::int64_t companyId, const Request &request);
    Response setPrimaryContact(
        std::int64_t companyId, std::int64_t clientId, std::int64_t contactId);
    Response reorderProjectTypes(std::int64_t companyId, const Request &request);

    Records &_records;
    Resources &_resources;
};

} // namespace backend
