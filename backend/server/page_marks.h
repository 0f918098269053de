#pragma once

#include "backend/server/database.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace backend {

struct RecordScope;

/// Where the far pages of a long list start: the id of every thousandth live record of a scope,
/// found once, so that a page is read from the nearest mark before it instead of by skipping
/// every record before it. A record is only ever added after the others (its id is the highest
/// yet), which moves no mark; any other change of the scope's live records (a deletion, a
/// restore, a move) or a rolled-back transaction forgets them.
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
    struct Marks {
        std::int64_t changes = -1;
        std::int64_t rollbacks = -1;
        std::vector<std::int64_t> ids; // ids[k]: the record at position (k + 1) * kSpacing
    };
    using Key = std::tuple<std::int64_t, std::string, std::int64_t>;

    std::int64_t changesOf(const RecordScope &scope);
    // The first live record of the scope from `fromId` on, past `skip` of them; 0 for none.
    std::int64_t idAfter(const RecordScope &scope, std::int64_t fromId, std::int64_t skip);

    Database &_db;
    std::map<Key, Marks> _marks;
};

} // namespace backend
