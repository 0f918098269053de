/*
 * Checks how the local store is opened at start, both eagerly and on first use, and what happens
 * when its folder cannot hold it. Each test works in a temporary folder and collects the log lines
 * in the fixture. A working store is handed out as the same object every time. An unusable folder
 * gives one log line, and asking for the store then throws a BoxError.
 */
#include "app/local_store.h"

#include "box/box_store.h"

#include "support/case_call.h"
#include "support/temporary_data_folder.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LocalStoreAtStart : public testing::Test {
protected:
    // The returned function writes into this fixture's `lines`, so an opener that holds it must
    // not be called after the test has ended.
    StartupLog log()
    {
        return [this](const QString &line) { lines.append(line); };
    }

    testsupport::TemporaryDataFolder folder;
    QStringList lines;
};

TEST_F(LocalStoreAtStart, OpensInAFolderItCreatesAndIsShared)
{
    const QString where = folder.filePath(u"support/torvanel"_s);
    const auto store = openLocalStore(where, log());
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(QFile::exists(store->filePath()));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(sharedStoreOpener(store)(), store);
}

// Opened by the first service that asks, once, and shared; a folder that cannot hold it is told
// once and refused at every call.
TEST_F(LocalStoreAtStart, OpenedOnFirstUseOnceAndShared)
{
    const QString where = folder.filePath(u"support/torvanel"_s);
    const BoxStoreOpener opener = storeOpenedOnFirstUse(where, log());
    // Making the opener must leave the disk alone; the folder appears with the first call.
    EXPECT_FALSE(QFile::exists(where)) << "opened before anyone asked";
    const auto store = opener();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(QFile::exists(store->filePath()));
    EXPECT_EQ(opener(), store);

    // A path below an ordinary file can never become a folder, so every attempt to open the store
    // there fails.
    const BoxStoreOpener unusable
        = storeOpenedOnFirstUse(folder.write(u"taken"_s, "not a folder") + u"/inside"_s, log());
    EXPECT_THROW(unusable(), box::BoxError);
    EXPECT_THROW(unusable(), box::BoxError);
    // Two refused calls but one line: the failure is told once. The count also shows that the
    // opener that worked logged nothing.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(u"Local cache unavailable for this run: "_s));
}

struct UnusableFolderCase {
    const char *name;
    testsupport::CaseCall<QString(const testsupport::TemporaryDataFolder &)> folder;
};

// The parameter comes through WithParamInterface because the fixture is already a Test;
// TestWithParam would bring in a second Test base.
class UnusableStoreFolder : public LocalStoreAtStart,
                            public testing::WithParamInterface<UnusableFolderCase> { };

TEST_P(UnusableStoreFolder, LogsItAndGoesOnWithoutTheCache)
{
    const auto store = openLocalStore(GetParam().folder(folder), log());
    EXPECT_EQ(store, nullptr);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(u"Local cache unavailable for this run: "_s));
    // A null store still gives an opener that can be called; the failure comes as an exception at
    // the call and not as a null result.
    EXPECT_THROW(sharedStoreOpener(store)(), box::BoxError);
}

// Three different obstacles: no path at all, a folder that cannot be created, and a folder that
// exists while the store's file in it cannot be opened.
INSTANTIATE_TEST_SUITE_P(Folders, UnusableStoreFolder,
    testing::Values(UnusableFolderCase { "unknown", [](const auto &) { return QString(); } },
        UnusableFolderCase { "underAFile",
            [](const testsupport::TemporaryDataFolder &f) {
                return f.write(u"taken"_s, "not a folder") + u"/inside"_s;
            } },
        UnusableFolderCase { "storeFileIsAFolder",
            [](const testsupport::TemporaryDataFolder &f) {
                // A folder where the store's file should be: SQLite cannot open it.
                f.write(QString::fromLatin1(box::BoxStore::kFileName) + u"/x"_s, "");
                return f.path();
            } }),
    [](const testing::TestParamInfo<UnusableFolderCase> &info) { return info.param.name; });

} // namespace
