/*
 * Builds the https address of a company's client portal from its stored subdomain and the fixed
 * web domain.
 */
#include "backend/company/portal_address.h"

#include "backend/server/company_documents.h"

namespace backend {

std::string portalAddress(Database &db, std::int64_t companyId)
{
    const std::string subdomain = companySubdomain(db, companyId);
    return subdomain.empty() ? std::string() : "https://" + subdomain + "." + TORVANEL_WEB_DOMAIN;
}

} // namespace backend
