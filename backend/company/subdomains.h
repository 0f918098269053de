#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>
#include <optional>

namespace backend {

/// POST /companies/check-subdomain: with `subdomain`, whether it is well formed, not reserved and
/// held by no company of the service, with up to three free alternatives when it is not; with
/// `company_name`, a free subdomain made from the name.
Response checkSubdomain(Database &db, const Request &request);

/// Why a company may not take `subdomain` ("invalid_format", "reserved" or "taken"), or nothing
/// when it may. `companyId` is the company that would hold it, whose own subdomain is free to it.
std::optional<std::string> subdomainRefusal(
    Database &db, const QString &subdomain, std::optional<std::int64_t> companyId);

} // namespace backend
