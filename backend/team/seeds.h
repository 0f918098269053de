#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

/// The built-in permission map of a role ("owner", "admin", "member", "fabricator", "sales",
/// "finance", "facility_manager", "accountant"); empty for any other role.
Json defaultPermissions(const std::string &role);

/// The name a built-in role is shown by ("Installer" for "fabricator"); any other role as it
/// stands.
std::string builtInRoleName(const std::string &role);

/// Seeds a new company with the default kanban stages, named in `language` ("pt-BR"; English
/// for any other), and the built-in roles.
void seedCompany(Records &records, std::int64_t companyId, const std::string &language);

/// Adds the default kanban stages to the company, named in `language`.
void seedKanbanStages(Records &records, std::int64_t companyId, const std::string &language);

} // namespace backend
