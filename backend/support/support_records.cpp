/*
 * Finds a record's company from its id and collection alone, so that a staff reply can go on
 * within that company; a deleted record counts as missing.
 */
#include "backend/support/support_records.h"

#include "backend/server/http_types.h"

namespace backend {

std::int64_t companyHolding(Database &db, const std::string &collection, std::int64_t id)
{
    auto owner = db.prepare("SELECT company_id FROM records WHERE id = ? AND collection = ? "
                            "AND deleted_at IS NULL");
    owner.bind(1, id).bind(2, collection);
    if (!owner.step())
        throw ApiError::notFound();
    const std::int64_t companyId = owner.integer(0);
    owner.run();
    return companyId;
}

} // namespace backend
