#include "backend/server/database.h"
#include "backend/server/records.h"
#include "support/temporary_data_folder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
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
        db.execute("INSERT OR IGNORE INTO companies (id, data, created_at, updated_at) "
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

// The statements a page at `offset` runs.
std::vector<std::string> statementsOfPage(Store &store, std::int64_t offset)
{
    std::vector<std::string> statements;
    store.db.watchStatements([&statements](const char *sql) { statements.emplace_back(sql); });
    store.page(offset, 50);
    store.db.watchStatements({});
    return statements;
}

bool walksTheRecords(const std::vector<std::string> &statements)
{
    return std::any_of(statements.begin(), statements.end(),
        [](const std::string &sql) { return sql.find("LIMIT 1 OFFSET ?") != std::string::npos; });
}

// The marks the database keeps of the store's scope: the record at each thousandth place.
std::map<std::int64_t, std::int64_t> marksKept(Store &store)
{
    auto read = store.db.prepare("SELECT position, record_id FROM page_marks WHERE company_id = 1 "
                                 "AND collection = 'notes' AND parent_id = 0");
    std::map<std::int64_t, std::int64_t> marks;
    while (read.step())
        marks[read.integer(0)] = read.integer(1);
    return marks;
}

// The marks are kept with the records as they are added: a far page of a data file opened again
// starts from them without walking the records before it, and holds what the whole list holds
// there; a deletion has them found again once.
TEST(PageMarks, AreKeptWithTheRecordsAcrossARestart)
{
    const testsupport::TemporaryDataFolder folder;
    std::vector<std::int64_t> ids;
    {
        Store store(folder.path());
        store.db.transaction([&] {
            for (int i = 0; i < 3100; ++i)
                ids.push_back(store.add(i));
        });
    }
    Store store(folder.path());
    EXPECT_EQ(marksKept(store),
        (std::map<std::int64_t, std::int64_t> {
            { 1, ids[1000] }, { 2, ids[2000] }, { 3, ids[3000] } }));
    for (const std::int64_t offset : { 1000, 2100, 3050 }) {
        EXPECT_FALSE(walksTheRecords(statementsOfPage(store, offset))) << offset;
        EXPECT_EQ(store.page(offset, 50), store.expected(offset, 50)) << offset;
    }
    store.records.remove(store.scope, ids[5]);
    EXPECT_TRUE(walksTheRecords(statementsOfPage(store, 2100)));
    EXPECT_FALSE(walksTheRecords(statementsOfPage(store, 3000)));
    EXPECT_EQ(store.page(2100, 50), store.expected(2100, 50));
    EXPECT_EQ(marksKept(store),
        (std::map<std::int64_t, std::int64_t> {
            { 1, ids[1001] }, { 2, ids[2001] }, { 3, ids[3001] } }));
    ids.push_back(store.add(9000));
    EXPECT_EQ(store.page(3050, 50), store.expected(3050, 50));
}

// A data file of the run before the marks were kept opens with the marks of its lists: the first
// far page walks nothing, and the records added after it are marked as they come.
TEST(PageMarks, AnOlderDataFileGainsTheMarksOfItsListsWhenOpened)
{
    const testsupport::TemporaryDataFolder folder;
    std::vector<std::int64_t> ids;
    {
        Store store(folder.path());
        store.db.transaction([&] {
            for (int i = 0; i < 1500; ++i)
                ids.push_back(store.add(i));
        });
        // The schema's version before the marks were kept, whatever steps came after.
        const std::string older = "DROP TABLE page_marks; DROP TABLE page_marks_held; "
                                  "DROP TRIGGER records_counted_insert; "
                                  "CREATE TRIGGER records_counted_insert AFTER INSERT ON records "
                                  "WHEN NEW.deleted_at IS NULL BEGIN "
                                  "INSERT INTO record_counts (company_id, collection, parent_id, "
                                  "live) VALUES (NEW.company_id, NEW.collection, "
                                  "coalesce(NEW.parent_id, 0), 1) ON CONFLICT (company_id, "
                                  "collection, parent_id) DO UPDATE SET live = live + 1; END; "
                                  "PRAGMA user_version = 22";
        store.db.execute(older.c_str());
        for (int i = 1500; i < 2200; ++i)
            ids.push_back(store.add(i));
    }
    Store store(folder.path());
    EXPECT_EQ(marksKept(store),
        (std::map<std::int64_t, std::int64_t> { { 1, ids[1000] }, { 2, ids[2000] } }));
    EXPECT_FALSE(walksTheRecords(statementsOfPage(store, 1100)));
    EXPECT_EQ(store.page(1100, 50), store.expected(1100, 50));
    store.db.transaction([&] {
        for (int i = 2200; i < 3100; ++i)
            ids.push_back(store.add(i));
    });
    EXPECT_EQ(marksKept(store).at(3), ids[3000]);
    EXPECT_FALSE(walksTheRecords(statementsOfPage(store, 3050)));
    EXPECT_EQ(store.page(3050, 50), store.expected(3050, 50));
}

} // namespace pagemarkstest
