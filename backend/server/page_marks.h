#pragma once

#include "backend/server/database.h"

#include <cstdint>

namespace backend {

struct RecordScope;

/// Where the far pages of a long list start: the id of every thousandth live record of a scope,
/// kept in the database beside the records (`page_marks`), so that a page is read from the
/// nearest mark before it instead of by skipping every record before it. A record is only ever
/// added after the others (its id is the highest yet), and the database marks it as it is added
/// when its place is a thousandth; any other change of the scope's live records (a deletion, a
/// restore, a move) leaves the marks to be found again, once, by the next far page.
class PageMarks {
public:
    explicit PageMarks(Database &db)
        : _db(db)
    { }

    /// The live records from position `offset` of the scope: those from `fromId` on, less the
    /// first `skip`.
    struct Start {
        std::int64_t fromId = 0;
        std::int64_t skip = 0;
    };
    Start startOf(const RecordScope &scope, std::int64_t offset);

    static constexpr std::int64_t kSpacing = 1000;

private:
    // Whether the scope's marks hold for every change of its records so far.
    bool marksHold(const RecordScope &scope);
    // Finds the scope's marks again, walking its live records once.
    void markAgain(const RecordScope &scope);
    // The first live record of the scope from `fromId` on, past `skip` of them; 0 for none.
    std::int64_t idAfter(const RecordScope &scope, std::int64_t fromId, std::int64_t skip);

    Database &_db;
};

} // namespace backend
