#pragma once

#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace backend {

/// A record an import changed, with what its changed fields held before (null where one was
/// empty), what undoing the import writes back, and what the import wrote in them, by which the
/// undo tells a field edited since.
struct UpdatedRecord {
    std::string collection;
    std::int64_t id = 0;
    Json before;
    Json after;
};

/// A record an import made, with the fields it stored when it was made (null where they are not
/// kept), by which the undo tells a record edited since.
struct CreatedRecord {
    CreatedRecord(std::string collection, std::int64_t id, Json written = nullptr)
        : collection(std::move(collection))
        , id(id)
        , written(std::move(written))
    { }
    std::string collection;
    std::int64_t id = 0;
    Json written;
};

/// What `record` holds of the keys of `changes`, as the `before` of an UpdatedRecord.
Json earlierValues(const Json &record, const Json &changes);

/// What one import made, kept as an entry of the company's import history.
struct ImportBatchEntry {
    std::string type; // "clients", "quotes", "projects" or "contacts"
    std::string source; // "csv", or "phone_import" for the device's contacts
    std::optional<std::string> label; // the file's name, say
    /// Every record the import made, by collection ("clients", "projects") and id: what undoing
    /// the import removes.
    std::vector<CreatedRecord> created;
    /// Every record the import changed, in the order it changed them: what undoing the import
    /// restores.
    std::vector<UpdatedRecord> updated;
};

/// The entry's stored list of the records an import changed.
Json updatedRecordsJson(const std::vector<UpdatedRecord> &updated);

/// The collection of the import history's entries.
inline constexpr const char *kImportBatches = "import-batches";
/// What each batch of one import made and changed, kept beside its entry (by the entry's
/// `batch_id`) rather than in it, so that a batch writes what it did and not the whole import
/// again, and the history reads the entries without the records. An older run kept the first
/// batch's in the entry itself.
inline constexpr const char *kImportBatchParts = "import-batch-parts";

/// Keeps `entry` as an import of `userId` in the company, "completed"; gives the stored entry.
/// An import that made and changed nothing is kept too.
Json recordImportBatch(
    Records &records, std::int64_t companyId, std::int64_t userId, const ImportBatchEntry &entry);

/// Adds what one more batch of the import of the stored entry `batch` made and changed.
void addToImportBatch(Records &records, std::int64_t companyId, const Json &batch,
    const std::vector<CreatedRecord> &created, const std::vector<UpdatedRecord> &updated);

/// The stored fields of `record`, without those the server sets, as a CreatedRecord keeps them.
Json storedFields(const Json &record);

/// The stored entry with every record its import made and changed, of all its batches, in
/// `created_records` and `updated_records`.
Json wholeImportBatch(Records &records, std::int64_t companyId, Json batch);

} // namespace backend
