#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

struct Session;

/// The company's import history (the entries `recordImportBatch` keeps) and the undoing of one
/// import: what the import made is removed, unless records were added on it since.
class ImportHistory {
public:
    ImportHistory(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// GET /import-batches?page=N: the company's entries, newest first, each with the name of
    /// the user who imported.
    Response list(std::int64_t companyId, const Request &request);
    /// GET /import-batches/{id}/revert: what the undo would do, before it is asked for: how many
    /// records of each collection go to the trash (`trash`), how many changed ones get back what
    /// they held (`restored`), the `kept_edits` it would list and the `conflicts` that refuse
    /// it.
    Response undoPreview(std::int64_t companyId, std::int64_t batchId);
    /// POST /import-batches/{id}/revert: removes the entry's records, gives the ones it changed
    /// back what they held before, but for fields edited since (listed in `kept_edits`: the
    /// record's type, id and name and the field, `in_trash` for a record it removed), and marks
    /// it "reverted"; 409 with the conflicts, removing nothing, while records hang on any of
    /// them; 422 for an entry undone already.
    Response revert(const Session &session, std::int64_t batchId);

private:
    struct UndoPlan;
    UndoPlan planUndo(std::int64_t companyId, std::int64_t batchId);
    Json conflictsOf(std::int64_t companyId, const Json &created);
    Json userName(std::int64_t userId);

    Database &_db;
    Records &_records;
};

} // namespace backend
