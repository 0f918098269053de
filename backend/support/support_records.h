#pragma once

#include "backend/server/database.h"

#include <cstdint>
#include <string>

namespace backend {

/// The company whose live record of `collection` has the id, for the operators' paths, which
/// reach a conversation or a ticket by its id alone; 404 when there is none.
std::int64_t companyHolding(Database &db, const std::string &collection, std::int64_t id);

} // namespace backend
