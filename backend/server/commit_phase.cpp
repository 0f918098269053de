/*
 * Collects the records written in a transaction under each rule that keeps their collection, then
 * runs those rules before the commit. Derivation consumes the pending list, at a read or at the
 * commit, while the check gets the full list. The end of the transaction empties both.
 */
#include "backend/server/commit_phase.h"

#include "backend/server/database.h"

#include <algorithm>

namespace backend {

namespace {

bool keptBy(const RecordRule &rule, const std::string &collection)
{
    return std::ranges::find(rule.collections, collection) != rule.collections.end();
}

// Runs `work` as a rule: what it writes is not told to the rules.
template <typename Work> void asRule(bool &running, Work &&work)
{
    // The destructor clears the flag even when a rule throws; otherwise later writes would go
    // unnoticed.
    struct Running {
        bool &flag;
        ~Running() { flag = false; }
    } guard { running };
    running = true;
    work();
}

} // namespace

CommitPhase::CommitPhase(Database &db)
    : _db(db)
{
    _db.watchTransactions([this] { beforeCommit(); }, [this] { ended(); });
}

void CommitPhase::keep(RecordRule rule)
{
    _rules.push_back(Kept { std::move(rule), {}, {} });
}

void CommitPhase::written(WrittenRecord record)
{
    if (_running || !_db.inTransaction())
        return;
    for (Kept &kept : _rules) {
        if (keptBy(kept.rule, record.collection)) {
            kept.pending.push_back(record);
            kept.all.push_back(record);
        }
    }
}

void CommitPhase::beforeRead(const std::string &collection)
{
    if (_running)
        return;
    for (Kept &kept : _rules)
        if (!kept.pending.empty() && keptBy(kept.rule, collection))
            derive(kept);
}

void CommitPhase::derive(Kept &kept)
{
    // The list is emptied before the rule runs, so each written record is derived from once.
    const std::vector<WrittenRecord> pending = std::exchange(kept.pending, {});
    asRule(_running, [&] { kept.rule.derive(pending); });
}

void CommitPhase::beforeCommit()
{
    for (Kept &kept : _rules) {
        if (kept.all.empty())
            continue;
        // An earlier read may have derived everything already; then only the check is left to run.
        if (!kept.pending.empty())
            derive(kept);
        if (kept.rule.check)
            asRule(_running, [&] { kept.rule.check(kept.all); });
    }
}

void CommitPhase::ended()
{
    _running = false;
    for (Kept &kept : _rules) {
        kept.pending.clear();
        kept.all.clear();
    }
}

} // namespace backend
