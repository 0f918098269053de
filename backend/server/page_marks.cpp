#include "backend/server/page_marks.h"

#include "backend/server/records.h"

#include <algorithm>

namespace backend {

namespace {

// Beyond this many scopes with far pages, the marks start again from none.
constexpr std::size_t kMostScopes = 256;

} // namespace

PageMarks::Start PageMarks::startOf(const RecordScope &scope, std::int64_t offset)
{
    if (offset < kSpacing)
        return Start { 0, offset };
    if (_marks.size() > kMostScopes)
        _marks.clear();
    Marks &marks = _marks[Key { scope.companyId, scope.collection, scope.parentId.value_or(0) }];
    const std::int64_t changes = changesOf(scope);
    if (marks.changes != changes || marks.rollbacks != _db.rollbacks())
        marks = Marks { changes, _db.rollbacks(), {} };
    const auto wanted = std::size_t(offset / kSpacing);
    while (marks.ids.size() < wanted) {
        const std::int64_t from = marks.ids.empty() ? 0 : marks.ids.back();
        const std::int64_t next = idAfter(scope, from, kSpacing);
        if (next == 0)
            break;
        marks.ids.push_back(next);
    }
    const std::size_t reached = std::min(wanted, marks.ids.size());
    if (reached == 0)
        return Start { 0, offset };
    return Start { marks.ids[reached - 1], offset - std::int64_t(reached) * kSpacing };
}

std::int64_t PageMarks::changesOf(const RecordScope &scope)
{
    auto read = _db.prepare("SELECT changes FROM record_counts WHERE company_id = ? "
                            "AND collection = ? AND parent_id = ?");
    read.bind(1, scope.companyId).bind(2, scope.collection).bind(3, scope.parentId.value_or(0));
    const std::int64_t changes = read.step() ? read.integer(0) : 0;
    read.run();
    return changes;
}

std::int64_t PageMarks::idAfter(const RecordScope &scope, std::int64_t fromId, std::int64_t skip)
{
    auto read = _db.prepare("SELECT id FROM records WHERE company_id = ? AND collection = ? "
                            "AND parent_id IS ? AND deleted_at IS NULL AND id >= ? "
                            "ORDER BY id LIMIT 1 OFFSET ?");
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
