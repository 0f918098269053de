#include "backend/server/database.h"
#include "backend/server/records.h"
#include "support/temporary_data_folder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace pagemarkstest {

using backend::Json;

class Store {
public:
    explicit Store(const QString &folder)
        : db(QDir(folder).filePath(u"backend.sqlite3"_s))
        , records(db)
    {
        db.execute("INSERT INTO companies (id, data, created_at, updated_at) "
                   "VALUES (1, '{}', '2026-01-01', '2026-01-01')");
    }

    std::int64_t add(int number)
    {
        const Json record = records.insert(scope, Json { { "number", number } });
        return std::stoll(record["id"].get<std::string>());
    }

    std::vector<std::int64_t> page(std::int64_t offset, std::int64_t limit)
    {
        backend::ListQuery query;
        query.offset = offset;
        query.limit = limit;
        std::vector<std::int64_t> ids;
        for (const Json &record : records.list(scope, query).items)
            ids.push_back(std::stoll(record["id"].get<std::string>()));
        return ids;
    }

    // The page as the whole list, read from its start, holds it.
    std::vector<std::int64_t> expected(std::int64_t offset, std::int64_t limit)
    {
        const std::vector<std::int64_t> all = page(0, 100000);
        const auto first = std::min<std::size_t>(all.size(), std::size_t(offset));
        const auto last = std::min<std::size_t>(all.size(), first + std::size_t(limit));
        return { all.begin() + std::ptrdiff_t(first), all.begin() + std::ptrdiff_t(last) };
    }

    backend::Database db;
    backend::Records records;
    const backend::RecordScope scope { 1, "notes", std::nullopt };
};

// A far page holds what the whole list holds at its place, after any change to the list: an
// addition, a deletion before or after the page, a restore, a rolled-back write.
TEST(PageMarks, AFarPageHoldsWhatTheWholeListHoldsThereAfterEveryChange)
{
    const testsupport::TemporaryDataFolder folder;
    Store store(folder.path());
    std::vector<std::int64_t> ids;
    store.db.transaction([&] {
        for (int i = 0; i < 2600; ++i)
            ids.push_back(store.add(i));
    });

    struct Change {
        const char *name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        { "none", [] {} },
        { "an addition", [&] { store.add(9000); } },
        { "a deletion before the marks", [&] { store.records.remove(store.scope, ids[10]); } },
        { "its restore", [&] { store.records.restore(store.scope, ids[10]); } },
        { "a deletion between them", [&] { store.records.remove(store.scope, ids[1500]); } },
        // Two deletions undone, then two others: as many changes as the marks found inside.
        { "a rolled-back write",
            [&] {
                try {
                    store.db.transaction([&] {
                        store.records.remove(store.scope, ids[20]);
                        store.records.remove(store.scope, ids[21]);
                        store.page(2100, 50);
                        throw std::runtime_error("refused");
                    });
                } catch (const std::runtime_error &) {
                    store.records.remove(store.scope, ids[30]);
                    store.records.remove(store.scope, ids[2550]);
                }
            } },
    };
    for (const Change &change : changes) {
        change.apply();
        for (const std::int64_t offset : { 999, 1000, 2100, 2590, 2650 }) {
            EXPECT_EQ(store.page(offset, 50), store.expected(offset, 50))
                << "after " << change.name << ", at " << offset;
        }
    }
}

} // namespace pagemarkstest
