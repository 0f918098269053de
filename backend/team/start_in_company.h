#pragma once

#include <cstdint>

namespace backend {

class Database;

/// The settings someone who joins a company (its founder too) starts with: the company's zone,
/// currency and units where they chose none, all three before they confirmed any of their own;
/// what they confirmed stays theirs.
void startInCompanySettings(Database &db, std::int64_t companyId, std::int64_t userId);

} // namespace backend
