#pragma once

#include <cstdint>
#include <string>

namespace backend {

class Database;

/// The address of the company's client portal ("https://smith-cabinets.torvanel.com"): its
/// subdomain of the product's web domain; empty while the company has chosen no subdomain.
std::string portalAddress(Database &db, std::int64_t companyId);

} // namespace backend
