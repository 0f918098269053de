// The end of every write's transaction: a rule kept by a collection derives what follows from
// its records before a read during the write and before the commit, refuses what breaks it by
// rolling the whole write back, and what leaves the stand-in goes once the write is kept.

#include "backend/server/database.h"
#include "backend/server/records.h"
#include "support/temporary_data_folder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace commitphasetest {

using backend::Json;
using backend::RecordScope;
using backend::WrittenRecord;

// A shop's jars, whose rule keeps each jar's `count` the number of its beans and never more
// than twelve.
class Jars : public testing::Test {
protected:
    Jars()
        : db(QDir(folder.path()).filePath(u"backend.sqlite3"_s))
        , records(db)
    {
        db.execute("INSERT OR IGNORE INTO companies (id, data, created_at, updated_at) "
                   "VALUES (1, '{}', '2026-01-01', '2026-01-01')");
        records.keep(backend::RecordRule { { "jars" },
            [this](const std::vector<WrittenRecord> &written) {
                for (const WrittenRecord &jar : written)
                    if (const auto stored = records.find(jars, jar.id)) {
                        const auto beans = (*stored)["beans"].size();
                        if ((*stored).value("count", Json()) != Json(beans))
                            records.update(jars, jar.id, Json { { "count", beans } });
                    }
                ++derived;
            },
            [this](const std::vector<WrittenRecord> &written) {
                for (const WrittenRecord &jar : written)
                    if (const auto stored = records.find(jars, jar.id);
                        stored && (*stored)["count"].get<int>() > 12)
                        throw std::runtime_error("too many beans");
            } });
    }

    std::int64_t jar()
    {
        return std::stoll(
            records.insert(jars, Json { { "beans", Json::array() } })["id"].get<std::string>());
    }
    void fill(std::int64_t id, int beans)
    {
        records.update(
            jars, id, Json { { "beans", Json(std::vector<int>(std::size_t(beans), 1)) } });
    }

    testsupport::TemporaryDataFolder folder;
    backend::Database db;
    backend::Records records;
    const RecordScope jars { 1, "jars", std::nullopt };
    int derived = 0;
};

TEST_F(Jars, AReadDuringTheWriteFindsWhatTheRuleDerives)
{
    std::int64_t id = 0;
    db.transaction([&] {
        id = jar();
        fill(id, 5);
        EXPECT_EQ((*records.find(jars, id))["count"], 5);
        fill(id, 7);
        EXPECT_EQ((*records.find(jars, id))["count"], 7);
        fill(id, 9);
    });
    // Before each read that follows a write, and at the commit for what was written after them.
    EXPECT_EQ(derived, 3);
    EXPECT_EQ((*records.find(jars, id))["count"], 9);
}

TEST_F(Jars, ARefusalRollsTheWholeWriteBackAndDropsItsEffects)
{
    std::int64_t kept = 0;
    db.transaction([&] { kept = jar(); });
    int mailed = 0;
    EXPECT_THROW(db.transaction([&] {
        jar();
        fill(kept, 13);
        db.afterCommit([&] { ++mailed; });
    }),
        std::runtime_error);
    EXPECT_EQ((*records.find(jars, kept))["count"], 0);
    EXPECT_EQ(records.count(jars, backend::wholeCollection()), 1);
    EXPECT_EQ(mailed, 0);

    db.transaction([&] {
        fill(kept, 12);
        db.afterCommit([&] {
            // The effect goes once the write is kept, and sees it.
            EXPECT_FALSE(db.inTransaction());
            EXPECT_EQ((*records.find(jars, kept))["count"], 12);
            ++mailed;
        });
        EXPECT_EQ(mailed, 0);
    });
    EXPECT_EQ(mailed, 1);
}

} // namespace commitphasetest
