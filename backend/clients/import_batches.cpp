#include "backend/clients/import_batches.h"

namespace backend {

Json recordImportBatch(
    Records &records, std::int64_t companyId, std::int64_t userId, const ImportBatchEntry &entry)
{
    Json created = Json::array();
    for (const auto &[collection, id] : entry.created)
        created.push_back({ { "collection", collection }, { "id", id } });
    Json fields {
        { "type", entry.type },
        { "source", entry.source },
        { "label", entry.label ? Json(*entry.label) : Json(nullptr) },
        { "status", "completed" },
        { "summary",
            { { "created", static_cast<std::int64_t>(entry.created.size()) },
                { "updated", entry.updated } } },
        { "user_id", userId },
        { "created_records", std::move(created) },
    };
    return records.insert({ companyId, kImportBatches, std::nullopt }, fields);
}

} // namespace backend
