#pragma once

#include "backend/server/http_types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Database;

/// One record a write created, changed, deleted or took out of the trash, as `Records` tells it.
struct WrittenRecord {
    std::int64_t companyId = 0;
    std::string collection;
    std::optional<std::int64_t> parentId;
    std::int64_t id = 0;
    std::string event; // "created", "updated", "deleted", "restored"
    Json before;
    Json after;
};

/// A rule the records of some collections keep, whichever route writes them.
struct RecordRule {
    /// The collections whose records keep it: top-level ("payments") or kept under a record
    /// ("orders/deliveries").
    std::vector<std::string> collections;
    /// Brings what the rule derives from the records up to date (a balance, a status, a link)
    /// after `written`. It refuses nothing: the records may be half way through a write.
    std::function<void(const std::vector<WrittenRecord> &written)> derive;
    /// Refuses (throws an ApiError) what breaks the rule once the write is done: `written` is
    /// everything the write wrote of those collections. None for a rule that only derives.
    std::function<void(const std::vector<WrittenRecord> &written)> check;
};

/// The end of every write's transaction: the rules of the collections it wrote run once, before
/// it commits, and a rule that refuses rolls the whole write back. A read of those collections
/// during the write brings their derived members up to date first, so that the write's later
/// steps and its answer read what its commit keeps. What the rules write themselves is not told
/// to them again.
class CommitPhase {
public:
    explicit CommitPhase(Database &db);

    void keep(RecordRule rule);
    /// Told of each write of a record; outside a transaction nothing is kept.
    void written(WrittenRecord record);
    /// Before a read of `collection` during a write: the derivations of the rules it keeps run
    /// over what was written since they last ran.
    void beforeRead(const std::string &collection);

private:
    struct Kept {
        RecordRule rule;
        std::vector<WrittenRecord> pending; // written since the rule last derived
        std::vector<WrittenRecord> all; // written by the transaction under way
    };

    void derive(Kept &kept);
    void beforeCommit();
    void ended();

    Database &_db;
    std::vector<Kept> _rules;
    bool _running = false;
};

} // namespace backend
