#pragma once

#include "backend/server/http_types.h"

#include <cstdint>

namespace backend {

class Database;

/// Refuses (422 `approval_required`) sending a quote that the company's quote workflow holds
/// back: approval is required, the quote is not approved, and its total reaches the minimum
/// (every total when the company set none).
void requireApprovedForSending(Database &db, std::int64_t companyId, const Json &quote);

/// Whether the company has an order made from each quote its client accepts.
bool ordersOnAcceptance(Database &db, std::int64_t companyId);

} // namespace backend
