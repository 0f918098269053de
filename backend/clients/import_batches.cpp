#include "backend/clients/import_batches.h"

namespace backend {

Json earlierValues(const Json &record, const Json &changes)
{
    Json before = Json::object();
    for (const auto &[key, value] : changes.items())
        before[key] = record.value(key, Json());
    return before;
}

Json updatedRecordsJson(const std::vector<UpdatedRecord> &updated)
{
    Json list = Json::array();
    for (const UpdatedRecord &record : updated)
        list.push_back({ { "collection", record.collection }, { "id", record.id },
            { "before", record.before }, { "after", record.after } });
    return list;
}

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
                { "updated", static_cast<std::int64_t>(entry.updated.size()) } } },
        { "user_id", userId },
        { "created_records", std::move(created) },
        { "updated_records", updatedRecordsJson(entry.updated) },
    };
    return records.insert({ companyId, kImportBatches, std::nullopt }, fields);
}

} // namespace backend
