/*
 * Runs the requests of a shop's working day against an in-process shop, gathers the SQL they
 * caused, and checks that none of it reads a growing table whole. The second half takes the lookup
 * indexes out of a data file, marks it as an earlier version, opens it again and checks that they
 * are back. Both tests work in a temporary folder of their own. The second goes to the file with
 * plain SQLite calls, and does so only while no shop has it open.
 */
#include "query_plans.h"

#include "support/temporary_data_folder.h"

#include <QDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using backendtest::Json;

namespace writequeryplanstest {

using queryplans::InProcess;

// What the writes of a shop's day look up (an e-mail already taken, a client's projects, an
// account's clients, a stage's column, an activity's checklist, a quote's or invoice's payments,
// the next number)
// goes through an index, so that a write costs the same in a shop of ten clients and of twenty
// thousand.
TEST(WriteQueryPlans, TheWritesOfTheShopsRecordsReadNoGrowingTableWhole)
{
    // The folder is declared before the shop, so it is destroyed after it and the data file
    // outlives its user.
    const testsupport::TemporaryDataFolder folder;
    InProcess shop(folder.path());
    shop.openShop();

    // Only what runs inside the lambda is asked for, so a write that should be checked has to be
    // added here. The result is a set: a statement that ran for several requests is judged once.
    // Later requests use the ids the earlier ones returned, so their order matters.
    const std::set<std::string> statements = shop.statementsOf([&shop] {
        const QString client = shop.created(
            u"/clients"_s, Json { { "name", "Ana" }, { "email", "ana@client.test" } });
        // Changes the e-mail as well as the name, so the lookup for an address already taken is
        // needed on an update and not only on a creation.
        shop.send("PUT", u"/clients/"_s + client,
            Json { { "name", "Ana Lima" }, { "email", "ana.lima@client.test" } });
        shop.created(u"/clients"_s, Json { { "name", "Élise" }, { "email", "élise@client.test" } });
        const QString account = shop.created(
            u"/accounts"_s, Json { { "name", "Oak Homes" }, { "type", "contractor" } });
        shop.send(
            "PATCH", u"/clients/"_s + client, Json { { "account_id", account.toStdString() } });
        shop.send("PUT", u"/accounts/"_s + account, Json { { "name", "Oak Homes Ltd" } });
        // The account to delete is a fresh one that no client belongs to; Ana was filed under Oak
        // Homes above.
        const QString emptyAccount = shop.created(u"/accounts"_s, Json { { "name", "Pine" } });
        shop.send("DELETE", u"/accounts/"_s + emptyAccount);
        const QString project = shop.created(
            u"/projects"_s, Json { { "title", "Kitchen" }, { "client_id", client.toStdString() } });
        shop.send("PUT", u"/projects/"_s + project, Json { { "title", "Oak kitchen" } });
        shop.send("PATCH", u"/projects/"_s + project + u"/reorder"_s, Json { { "new_order", 0 } });
        const QString activity = shop.created(u"/activities"_s,
            Json { { "type", "installation" }, { "status", "scheduled" },
                { "scheduled_date", "2026-05-04" }, { "scheduled_time", "09:00" },
                { "project_id", project.toStdString() } });
        const QString item = shop.created(
            u"/activities/"_s + activity + u"/checklist/items"_s, Json { { "title", "Level" } });
        shop.send("POST", u"/checklist-items/"_s + item + u"/toggle"_s);
        const QString quote = shop.created(u"/quotes"_s,
            Json { { "title", "Oak kitchen" }, { "total", 1000 },
                { "project_id", project.toStdString() } });
        shop.send("PUT", u"/quotes/"_s + quote, Json { { "title", "Oak kitchen, two walls" } });
        const QString invoice
            = shop.created(u"/invoices"_s, Json { { "total", 100 }, { "status", "sent" } });
        shop.send("POST", u"/payments"_s,
            Json { { "invoice_id", invoice.toStdString() }, { "amount", 40 },
                { "payment_method", "cash" }, { "payment_date", "2026-05-04" } });
    });
    // With no statements gathered, the next check would have nothing to judge and would say
    // nothing about the writes.
    ASSERT_FALSE(statements.empty());
    // Comparing with an empty vector, rather than asking whether the result is empty, makes a
    // failure print the offending entries.
    EXPECT_EQ(queryplans::wholeReadsOf(folder.path(), statements), std::vector<std::string>());
}

// A data file of the run before the lookup indexes opens and gains them.
TEST(WriteQueryPlans, AnOlderDataFileGainsTheLookupIndexesWhenOpened)
{
    const testsupport::TemporaryDataFolder folder;
    const QByteArray path = QDir(folder.path()).filePath(u"backend.sqlite3"_s).toUtf8();
    {
        // Building the shop is enough to create the data file. The braces end it before the file
        // is opened directly below.
        InProcess shop(folder.path());
    }
    // Runs one query on a connection of its own and gives the first column of the first row, or -1
    // when there is no row. The connection is closed again each time, so none is left open when
    // the shop reopens the file. A count is never negative, so -1 cannot pass for one.
    const auto scalar = [&path](const char *sql) {
        sqlite3 *db = nullptr;
        EXPECT_EQ(sqlite3_open(path.constData(), &db), SQLITE_OK);
        sqlite3_stmt *statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sql;
        const std::int64_t value
            = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    };
    // Five indexes, one table and three triggers: the nine that the counts below expect. A name
    // added here has to be dropped in the statements below too, and the nines raised.
    const char *kLookupIndexes
        = "SELECT COUNT(*) FROM sqlite_master WHERE type IN ('index', 'table', 'trigger') "
          "AND name IN ('records_client_email', 'records_activity_id', 'records_account_id', "
          "'records_live', 'records_status', 'record_counts', 'records_counted_insert', "
          "'records_counted_delete', 'records_counted_update')";
    ASSERT_EQ(scalar(kLookupIndexes), 9);
    // Taken from a file just created, so the test keeps holding when the current version goes up.
    const std::int64_t version = scalar("PRAGMA user_version");
    // The version before the e-mail and checklist lookups, and so before the accounts', the live
    // records' index and counts, the lookups planned once and the counts of changes.
    const std::string older = "DROP INDEX records_client_email; DROP INDEX records_activity_id; "
                              "DROP INDEX records_account_id; DROP INDEX records_live; "
                              "DROP INDEX records_status; DROP TRIGGER records_counted_insert; "
                              "DROP TRIGGER records_counted_delete; "
                              "DROP TRIGGER records_counted_update; DROP TABLE record_counts; "
                              "PRAGMA user_version = 8";
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.constData(), &db), SQLITE_OK);
    // sqlite3_exec runs the statements in turn and stops at the first that fails, so the version
    // is set back only once all the drops have gone through.
    ASSERT_EQ(sqlite3_exec(db, older.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Shows that the nine are really gone; otherwise the last count could be met by what was there
    // before.
    ASSERT_EQ(scalar(kLookupIndexes), 0);

    {
        InProcess reopened(folder.path());
    }
    EXPECT_EQ(scalar("PRAGMA user_version"), version);
    EXPECT_EQ(scalar(kLookupIndexes), 9);
}

} // namespace writequeryplanstest
