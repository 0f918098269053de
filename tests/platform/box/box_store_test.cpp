/*
 * Checks the box store against real SQLite files, each test in a temporary folder of its own.
 * Values go in and come out through named boxes of one store. Two tests look past that interface:
 * one opens the file with SQLite directly, the other lets a forked process die and reads what it
 * wrote.
 */
#include "box/box_store.h"

#include "support/temporary_data_folder.h"

#include <QDir>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BoxStoreTest : public testing::Test {
protected:
    testsupport::TemporaryDataFolder folder;
};

TEST_F(BoxStoreTest, ValuesKeepTheirKeyOrderAndBoxesStayApart)
{
    box::BoxStore store(folder.path());
    const nlohmann::ordered_json company { { "zeta", 1 }, { "alpha", { 1.5, "two", nullptr } } };
    store.box(u"companies_cache"_s).put(u"c1"_s, company);
    store.box(u"cache_metadata"_s).put(u"lastSync"_s, "2026-01-02T03:04:05.000Z");

    // Compared as text, so that a changed key order shows: sorted keys would put "alpha" before
    // "zeta".
    EXPECT_EQ(store.box(u"companies_cache"_s).get(u"c1"_s)->dump(), company.dump());
    EXPECT_FALSE(store.box(u"cache_metadata"_s).contains(u"c1"_s));
    EXPECT_EQ(store.box(u"cache_metadata"_s).keys(), QStringList({ u"lastSync"_s }));
}

TEST_F(BoxStoreTest, KeysWithQuotesAreDataNotSql)
{
    box::BoxStore store(folder.path());
    // Pasted into a statement, this name would end the string and drop a table; the key below
    // would make a condition true for every row.
    box::Box &hostile = store.box(u"b'); DROP TABLE entries; --"_s);
    hostile.put(u"k' OR '1'='1"_s, 1);
    store.box(u"other"_s).put(u"x"_s, 2);

    EXPECT_EQ(hostile.keys(), QStringList({ u"k' OR '1'='1"_s }));
    EXPECT_FALSE(hostile.contains(u"x"_s));
    EXPECT_EQ(store.box(u"other"_s).get(u"x"_s), 2);
}

TEST_F(BoxStoreTest, PutReplacesAndRemoveAndClearForget)
{
    box::BoxStore store(folder.path());
    box::Box &cache = store.box(u"companies_cache"_s);
    cache.put(u"a"_s, 1);
    cache.put(u"a"_s, 2);
    cache.put(u"b"_s, 3);
    EXPECT_EQ(cache.get(u"a"_s), 2);
    EXPECT_EQ(cache.size(), 2);

    cache.remove(u"a"_s);
    EXPECT_EQ(cache.get(u"a"_s), std::nullopt);
    cache.clear();
    EXPECT_EQ(cache.size(), 0);
}

TEST_F(BoxStoreTest, UsesOneFileWithAWriteAheadLog)
{
    // The store is a temporary, closed by the end of this line. SQLite removes its log files when
    // the last connection closes, so the folder then holds the database alone.
    const QString path = box::BoxStore(folder.path()).filePath();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({ u"boxes.sqlite"_s }));

    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt *statement = nullptr;
    // The write-ahead mode is stored in the database file, so a fresh connection sees it too.
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(BoxStoreTest, CommittedWriteSurvivesAProcessThatDiesWithoutClosing)
{
    // The fork comes before this process opens a store, because an SQLite connection must not be
    // carried across one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto *store = new box::BoxStore(folder.path()); // never closed
        store->box(u"cache_metadata"_s).put(u"lastSync"_s, "kept");
        // _exit runs no destructors or exit handlers, so nothing gets a chance to flush or close
        // the store.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));

    box::BoxStore store(folder.path());
    EXPECT_EQ(store.box(u"cache_metadata"_s).get(u"lastSync"_s), "kept");
}

TEST_F(BoxStoreTest, UnopenableFolderFailsWithABoxError)
{
    // A plain file stands where the folder's parent should be, so the folder cannot be made,
    // whatever rights the user has.
    const QString file = folder.write(u"not_a_folder"_s, "x");
    EXPECT_THROW(box::BoxStore(file + u"/inside"_s), box::BoxError);
}

} // namespace
