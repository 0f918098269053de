#pragma once

#include "backend/server/commit_phase.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/page_marks.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backend {

/// Where records live: one company's collection, under one parent record for nested paths.
struct RecordScope {
    std::int64_t companyId = 0;
    std::string collection; // "projects", "projects/files", "catalog/items"
    std::optional<std::int64_t> parentId; // the record (or company) the collection hangs on
};

/// A request for one page of a collection.
struct ListQuery {
    std::vector<std::pair<std::string, std::string>> equals; // top-level field = text
    std::string search;
    // The search also matches a record whose `key` names a record of `collection` (of the same
    // company) with a matching text: a project found by its client's name.
    std::optional<std::pair<std::string, std::string>> searchLinked; // key, collection
    // Only records with a text holding this one in any case, as the index of the records' texts
    // finds them; the index finds runs of three characters or more, so a shorter one narrows
    // nothing and the caller compares the texts itself.
    std::string holding;
    std::int64_t limit = 15;
    std::int64_t offset = 0;
    bool deleted = false; // list deleted records instead
    bool counted = true; // false: the page's `total` is only the number of its items
    bool newestFirst = false; // by id from the highest, the order in which they were created
    // Only records whose `scheduled_date` falls on a day from `first` to `last` (YYYY-MM-DD).
    struct Days {
        std::string first;
        std::string last;
    };
    std::optional<Days> scheduledBetween;
    // Only records whose `due_date` falls on a day from `first` to `last`; `open` leaves out those
    // whose `is_completed` is true.
    struct DueDays {
        std::string first;
        std::string last;
        bool open = false;
    };
    std::optional<DueDays> dueBetween;
    // Only records whose `payment_date` falls on a day from `first` to `last`.
    std::optional<Days> paidBetween;
    // Only records whose `status` is one of these.
    std::vector<std::string> statusIn;
    // Only tasks in one of these states, a task without one being "pending".
    std::vector<std::string> taskStatuses;
    // Only records where one of `keys` holds the id `id`, as a whole number or as its text: the
    // tasks a person holds or made. Each of `keys` has an index of its own.
    struct Naming {
        std::vector<std::string> keys;
        std::string id;
    };
    std::vector<Naming> naming;
};

/// A query of every record of a collection at once (up to 100,000), for the reads that take a
/// whole collection.
ListQuery wholeCollection();

/// The company's business records as JSON objects. The stored object keeps the client's key
/// order; `id`, `company_id`, the parent's key and the times are added when a record is read,
/// so a client can never set them.
class Records {
public:
    explicit Records(Database &db);

    /// Told of each record created, updated ("created", "updated"), deleted ("deleted") or
    /// taken out of the trash ("restored"), with its stored fields before and after the write
    /// (an empty object where none; a restore's `before` adds the `deleted_at` it had). A write
    /// its transaction rolls back has been told all the same.
    using WriteObserver = std::function<void(const RecordScope &scope, std::int64_t id,
        const std::string &event, const Json &before, const Json &after)>;
    /// Adds `observer` to those told of every write.
    void observeWrites(WriteObserver observer) { _observers.push_back(std::move(observer)); }
    /// Adds a rule the records of its collections keep at the end of every write
    /// (`CommitPhase`): a read of them during a write reads what the rule derives.
    void keep(RecordRule rule) { _phase.keep(std::move(rule)); }

    Json insert(const RecordScope &scope, const Json &fields);
    [[nodiscard]] std::optional<Json> find(const RecordScope &scope, std::int64_t id);
    /// Sets the given top-level members; nothing when the record is not in the scope.
    std::optional<Json> update(const RecordScope &scope, std::int64_t id, const Json &changes);
    /// Marks the record deleted by `userId` (kept for the trash); false when not in the scope.
    bool remove(const RecordScope &scope, std::int64_t id, std::optional<std::int64_t> userId = {});
    bool restore(const RecordScope &scope, std::int64_t id);

    struct Page {
        std::vector<Json> items;
        std::int64_t total = 0;
    };
    [[nodiscard]] Page list(const RecordScope &scope, const ListQuery &query);
    /// The number of records of the scope that `query` finds (its paging aside).
    [[nodiscard]] std::int64_t count(const RecordScope &scope, const ListQuery &query);

    /// The key under which a nested record names its parent ("project_id" under "projects").
    static std::string parentKey(const std::string &collection);

private:
    /// The number of live records in the scope, kept beside the records by the database.
    std::int64_t liveCount(const RecordScope &scope);
    /// A counted page of a search, its conditions weighed once for both.
    Page searchedPage(const RecordScope &scope, const ListQuery &query);
    Json compose(const RecordScope &scope, Statement &row) const;
    Json compose(const RecordScope &scope, std::int64_t id, const Json &data,
        const std::string &createdAt, const std::string &updatedAt) const;

    void told(const RecordScope &scope, std::int64_t id, const std::string &event,
        const Json &before, const Json &after) const;

    Database &_db;
    PageMarks _marks;
    std::vector<WriteObserver> _observers;
    CommitPhase _phase;
};

/// Whether `key` is one the server sets on every record.
bool isServerKey(const std::string &key);

} // namespace backend
