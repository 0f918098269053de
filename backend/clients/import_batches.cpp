/*
 * Stores what an import made and changed so that it can be undone later. Each batch adds one part
 * record holding its lists, while the history entry carries only the running counts;
 * `wholeImportBatch` joins the parts to the entry again when the full lists are needed.
 */
#include "backend/clients/import_batches.h"

namespace backend {

// Keeps the keys of `changes` with the record's values, null for one it lacks: changing phone and
// city on a record with only phone "1" gives phone "1" and city null.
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

namespace {

Json createdRecordsJson(const std::vector<CreatedRecord> &created)
{
    Json list = Json::array();
    for (const CreatedRecord &record : created) {
        Json item { { "collection", record.collection }, { "id", record.id } };
        // The key is left out when nothing was kept; the undo then lists no edited fields for that
        // record.
        if (!record.written.is_null())
            item["written"] = record.written;
        list.push_back(std::move(item));
    }
    return list;
}

} // namespace

Json recordImportBatch(
    Records &records, std::int64_t companyId, std::int64_t userId, const ImportBatchEntry &entry)
{
    Json fields {
        { "type", entry.type },
        { "source", entry.source },
        { "label", entry.label ? Json(*entry.label) : Json(nullptr) },
        { "status", "completed" },
        { "summary", { { "created", 0 }, { "updated", 0 } } },
        { "user_id", userId },
    };
    // What it made and changed goes beside the entry, as its later batches' does: the history
    // reads the entries alone.
    const Json batch = records.insert({ companyId, kImportBatches, std::nullopt }, fields);
    // The entry has to be inserted first, since the part refers to it by id. The counts start at
    // zero and are raised here, so the first batch is counted just like later ones.
    addToImportBatch(records, companyId, batch, entry.created, entry.updated);
    // `batch` still holds the zero counts, so the entry is read again.
    return *records.find({ companyId, kImportBatches, std::nullopt }, recordId(batch));
}

void addToImportBatch(Records &records, std::int64_t companyId, const Json &batch,
    const std::vector<CreatedRecord> &created, const std::vector<UpdatedRecord> &updated)
{
    const std::int64_t batchId = recordId(batch);
    records.insert({ companyId, kImportBatchParts, std::nullopt },
        { { "batch_id", batchId }, { "created_records", createdRecordsJson(created) },
            { "updated_records", updatedRecordsJson(updated) } });
    const Json summary = batch.value("summary", Json::object());
    // The new counts are worked out from the `batch` passed in, so it must be the entry as last
    // stored: with 100 created there and 40 more here, 140 is written.
    records.update({ companyId, kImportBatches, std::nullopt }, batchId,
        { { "summary",
            { { "created",
                  summary.value("created", std::int64_t {})
                      + static_cast<std::int64_t>(created.size()) },
                { "updated",
                    summary.value("updated", std::int64_t {})
                        + static_cast<std::int64_t>(updated.size()) } } } });
}

// The undo passes the current record through this same filter before comparing, so keys the server
// sets do not count as edits.
Json storedFields(const Json &record)
{
    Json fields = Json::object();
    for (const auto &[key, value] : record.items())
        if (!isServerKey(key))
            fields[key] = value;
    return fields;
}

Json wholeImportBatch(Records &records, std::int64_t companyId, Json batch)
{
    ListQuery query = wholeCollection();
    query.equals = { { "batch_id", std::to_string(recordId(batch)) } };
    query.counted = false;
    Json &created = batch["created_records"];
    Json &updated = batch["updated_records"];
    // An entry without a list of its own starts from an empty one; a list already in the entry is
    // kept, and the parts are added after it.
    if (!created.is_array())
        created = Json::array();
    if (!updated.is_array())
        updated = Json::array();
    for (const Json &part :
        records.list({ companyId, kImportBatchParts, std::nullopt }, query).items) {
        for (const Json &made : part.value("created_records", Json::array()))
            created.push_back(made);
        // The order matters here: the undo walks this list from its end to get back to the
        // earliest values.
        for (const Json &changed : part.value("updated_records", Json::array()))
            updated.push_back(changed);
    }
    return batch;
}

} // namespace backend
