#include "backend/company/portal_address.h"

#include "backend/server/database.h"

namespace backend {

std::string portalAddress(Database &db, std::int64_t companyId)
{
    auto read = db.prepare("SELECT json_extract(data, '$.subdomain') FROM companies WHERE id = ?");
    read.bind(1, companyId);
    read.step();
    const std::string subdomain = read.text(0).toStdString();
    read.run();
    if (subdomain.empty())
        return {};
    return "https://" + subdomain + "." + TORVANEL_WEB_DOMAIN;
}

} // namespace backend
