/*
 * Turns a far offset into a record id to start from and a remainder to skip. `startOf` first asks
 * `marksHold` whether the change counter saved with the marks still equals the one kept beside the
 * records; if not, `markAgain` rebuilds them from the live records. Only then is the nearest mark
 * read.
 */
#include "backend/server/page_marks.h"

#include "backend/server/records.h"

namespace backend {

namespace {

void bindKey(Statement &statement, const RecordScope &scope)
{
    // These tables hold 0 for a scope without a parent, as "=" would never match a null. The three
    // keys must be the statement's first parameters.
    statement.bind(1, scope.companyId)
        .bind(2, scope.collection)
        .bind(3, scope.parentId.value_or(0));
}

} // namespace

PageMarks::Start PageMarks::startOf(const RecordScope &scope, std::int64_t offset)
{
    if (offset < kSpacing)
        return Start { 0, offset };
    if (!marksHold(scope))
        markAgain(scope);
    auto nearest = _db.prepare("SELECT position, record_id FROM page_marks WHERE company_id = ? "
                               "AND collection = ? AND parent_id = ? AND position <= ? "
                               "ORDER BY position DESC LIMIT 1");
    bindKey(nearest, scope);
    // Offset 2500 asks for mark 2 and leaves 500 to skip. If the list ends before that mark, mark
    // 1 serves with 1500 to skip, which still points at position 2500.
    nearest.bind(4, offset / kSpacing);
    if (!nearest.step())
        return Start { 0, offset };
    const Start start { nearest.integer(1), offset - nearest.integer(0) * kSpacing };
    nearest.run();
    return start;
}

bool PageMarks::marksHold(const RecordScope &scope)
{
    // A scope with no saved counter joins to nothing, so its marks do not hold.
    auto held = _db.prepare(
        "SELECT 1 FROM record_counts AS counts JOIN page_marks_held AS held "
        "USING (company_id, collection, parent_id) WHERE counts.company_id = ? "
        "AND counts.collection = ? AND counts.parent_id = ? AND held.changes = counts.changes");
    bindKey(held, scope);
    const bool hold = held.step();
    held.run();
    return hold;
}

void PageMarks::markAgain(const RecordScope &scope)
{
    // Without this, a list that became shorter would keep marks past its end.
    auto forget = _db.prepare(
        "DELETE FROM page_marks WHERE company_id = ? AND collection = ? AND parent_id = ?");
    bindKey(forget, scope);
    forget.run();
    std::int64_t from = 0;
    for (std::int64_t position = 1;; ++position) {
        // The count includes the record at `from` itself: skipping 1000 from id 0 lands on
        // position 1000, counted from zero, and each further hop lands exactly 1000 later.
        from = idAfter(scope, from, kSpacing);
        if (from == 0)
            break;
        auto mark = _db.prepare("INSERT INTO page_marks (company_id, collection, parent_id, "
                                "position, record_id) VALUES (?, ?, ?, ?, ?)");
        bindKey(mark, scope);
        mark.bind(4, position).bind(5, from);
        mark.run();
    }
    // Told to hold only once every mark is written.
    auto held = _db.prepare(
        "INSERT INTO page_marks_held (company_id, collection, parent_id, changes) "
        "SELECT company_id, collection, parent_id, changes FROM record_counts "
        "WHERE company_id = ? AND collection = ? AND parent_id = ? "
        "ON CONFLICT (company_id, collection, parent_id) DO UPDATE SET changes = excluded.changes");
    bindKey(held, scope);
    held.run();
}

std::int64_t PageMarks::idAfter(const RecordScope &scope, std::int64_t fromId, std::int64_t skip)
{
    auto read = _db.prepare("SELECT id FROM records WHERE company_id = ? AND collection = ? "
                            "AND parent_id IS ? AND deleted_at IS NULL AND id >= ? "
                            "ORDER BY id LIMIT 1 OFFSET ?");
    // The records themselves hold null for no parent, hence "IS" and a bound null here instead of
    // the 0 of `bindKey`.
    read.bind(1, scope.companyId).bind(2, scope.collection);
    if (scope.parentId)
        read.bind(3, *scope.parentId);
    else
        read.bindNull(3);
    read.bind(4, fromId).bind(5, skip);
    const std::int64_t id = read.step() ? read.integer(0) : 0;
    read.run();
    return id;
}

} // namespace backend
