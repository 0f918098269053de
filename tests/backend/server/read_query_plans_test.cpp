#include "query_plans.h"

#include "support/temporary_data_folder.h"

#include <QDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using backendtest::Json;

namespace readquerypplanstest {

using queryplans::InProcess;

// The records of a small shop, one of each kind whose number grows with the years.
struct ShopRecords {
    QString client, account, project, quote, invoice, payment, activity, item;
};

ShopRecords seed(InProcess &shop)
{
    ShopRecords made;
    made.account = shop.created(u"/accounts"_s, Json { { "name", "Oak Homes" } });
    made.client = shop.created(u"/clients"_s,
        Json { { "name", "Ana" }, { "email", "ana@client.test" }, { "status", "active" },
            { "account_id", made.account.toStdString() } });
    made.project = shop.created(u"/projects"_s,
        Json { { "title", "Kitchen" }, { "client_id", made.client.toStdString() } });
    made.quote = shop.created(u"/quotes"_s,
        Json { { "title", "Oak kitchen" }, { "total", 1000 }, { "status", "draft" },
            { "project_id", made.project.toStdString() } });
    made.invoice = shop.created(u"/invoices"_s,
        Json {
            { "total", 100 }, { "status", "sent" }, { "client_id", made.client.toStdString() } });
    made.payment = shop.created(u"/payments"_s,
        Json { { "invoice_id", made.invoice.toStdString() }, { "amount", 40 },
            { "payment_method", "cash" }, { "payment_date", "2026-05-04" } });
    made.activity = shop.created(u"/activities"_s,
        Json { { "type", "installation" }, { "status", "scheduled" },
            { "scheduled_date", "2026-05-04" }, { "scheduled_time", "09:00" },
            { "project_id", made.project.toStdString() } });
    made.item = shop.created(
        u"/activities/"_s + made.activity + u"/checklist/items"_s, Json { { "title", "Level" } });
    const Json me = shop.send("GET", u"/auth/user"_s)["user"];
    const std::string myId = me["id"].is_string() ? me["id"].get<std::string>() : me["id"].dump();
    shop.created(u"/tasks"_s,
        Json { { "title", "Order hinges" }, { "assigned_to", myId }, { "status", "pending" },
            { "due_date", "2026-05-04" }, { "project_id", made.project.toStdString() } });
    shop.created(u"/reminders"_s,
        Json { { "title", "Call Ana" }, { "due_date", "2026-05-04" }, { "is_completed", false } });
    return made;
}

// The list pages and record reads of the shop's growing records, as the application asks for
// them: a first and a later page, a page of one parent's records, a page of one status. (A
// text search and a list asked for whole read the collection by their nature, and are not
// among them.)
std::vector<QString> readsOf(const ShopRecords &made)
{
    return {
        u"/clients?per_page=50&page=1"_s,
        u"/clients?per_page=50&page=4&status=active"_s,
        u"/clients?per_page=20&account_id="_s + made.account,
        u"/clients/"_s + made.client,
        u"/accounts?page=1"_s,
        u"/accounts/"_s + made.account,
        u"/projects?page=3&per_page=20"_s,
        u"/projects?page=1&client_id="_s + made.client,
        u"/projects?page=1&status=active"_s,
        u"/projects/"_s + made.project,
        u"/quotes?page=2&per_page=100"_s,
        u"/quotes?page=1&per_page=100&project_id="_s + made.project,
        u"/quotes?page=1&per_page=100&status=draft"_s,
        u"/quotes?sort=-created_at&per_page=5"_s,
        u"/quotes/"_s + made.quote,
        u"/activities?per_page=50&paginate=true"_s,
        u"/activities?per_page=50&project_id="_s + made.project,
        u"/activities/"_s + made.activity,
        u"/activities/"_s + made.activity + u"/checklist"_s,
        u"/invoices?page=5&per_page=25"_s,
        u"/invoices?page=1&status=sent"_s,
        u"/invoices?page=1&client_id="_s + made.client,
        u"/invoices/"_s + made.invoice,
        u"/invoices/"_s + made.invoice + u"/payments"_s,
        u"/payments?page=7&per_page=25"_s,
        u"/payments?invoice_id="_s + made.invoice,
        u"/payments/"_s + made.payment,
        u"/notifications"_s,
        u"/activities/calendar?start_date=2026-05-01&end_date=2026-05-31"_s,
    };
}

// The reads the application makes around every page: the menu's and the dashboard's counts, the
// day's and one's own tasks, the unread messages. Each finds what it counts or shows through an
// index; none reads a whole collection.
std::vector<QString> readsAroundPages(const ShopRecords &made)
{
    return {
        u"/dashboard/sidebar-counters"_s,
        u"/dashboard/summary"_s,
        u"/tasks/today"_s,
        u"/tasks/requested"_s,
        u"/tasks/stats"_s,
        u"/tasks?page=1"_s,
        u"/tasks?page=3&per_page=10&status=pending,in_progress"_s,
        u"/tasks?page=1&created_by_me=true"_s,
        u"/tasks?page=1&project_id="_s + made.project,
        u"/messages/unread-count"_s,
        u"/messages/unread-count?type=internal"_s,
    };
}

std::vector<std::string> wholeReadsOfEach(
    InProcess &shop, const QString &folder, const std::vector<QString> &paths)
{
    std::vector<std::string> whole;
    for (const QString &path : paths) {
        const std::set<std::string> statements
            = shop.statementsOf([&shop, &path] { shop.send("GET", path); });
        EXPECT_FALSE(statements.empty()) << path.toStdString();
        for (const std::string &line : queryplans::wholeReadsOf(folder, statements))
            whole.push_back("GET " + path.toStdString() + ": " + line);
    }
    return whole;
}

// A page costs the page whatever the shop keeps: no read of a list page or of one record reads
// a growing table whole, neither to find the page's records nor to count them.
TEST(ReadQueryPlans, TheListPagesAndReadsOfTheShopsRecordsReadNoGrowingTableWhole)
{
    const testsupport::TemporaryDataFolder folder;
    InProcess shop(folder.path());
    shop.openShop();
    const ShopRecords made = seed(shop);

    EXPECT_EQ(wholeReadsOfEach(shop, folder.path(), readsOf(made)), std::vector<std::string>());
}

// What is counted or shown around every page costs what it finds, whatever the shop keeps.
TEST(ReadQueryPlans, TheReadsAroundEveryPageReadNoGrowingTableWhole)
{
    const testsupport::TemporaryDataFolder folder;
    InProcess shop(folder.path());
    shop.openShop();
    const ShopRecords made = seed(shop);
    EXPECT_EQ(
        wholeReadsOfEach(shop, folder.path(), readsAroundPages(made)), std::vector<std::string>());
}

// A data file of the run before the people of each conversation were kept beside it opens
// knowing them: the unread messages of a conversation it already holds are counted.
TEST(ReadQueryPlans, AnOlderDataFileCountsTheUnreadMessagesOfItsConversations)
{
    const testsupport::TemporaryDataFolder folder;
    std::string me;
    {
        InProcess shop(folder.path());
        shop.openShop();
        const Json user = shop.send("GET", u"/auth/user"_s)["user"];
        me = user["id"].is_string() ? user["id"].get<std::string>() : user["id"].dump();
    }
    // A conversation with someone who wrote twice, in a file of the thirteen steps before the
    // people were kept.
    const std::string older
        = "INSERT INTO records (company_id, collection, parent_id, data, created_at, updated_at) "
          "SELECT id, 'conversations', NULL, '{\"type\":\"direct\",\"participant_ids\":[\""
        + me
        + "\",\"77\"],\"archived_by\":[]}', 'now', 'now' FROM companies; "
          "INSERT INTO records (company_id, collection, parent_id, data, created_at, updated_at) "
          "SELECT company_id, 'conversations/messages', id, '{\"sender_id\":\"77\"}', 'now', "
          "'now' FROM records WHERE collection = 'conversations'; "
          "INSERT INTO records (company_id, collection, parent_id, data, created_at, updated_at) "
          "SELECT company_id, collection, parent_id, data, 'now', 'now' FROM records "
          "WHERE collection = 'conversations/messages'; "
          "DROP TRIGGER conversation_people_insert; DROP TRIGGER conversation_people_update; "
          "DROP TRIGGER conversation_people_delete; DROP TABLE conversation_people; "
          "PRAGMA user_version = 13";
    queryplans::rewriteDataFile(folder.path(), older);

    InProcess reopened(folder.path());
    reopened.signInAgain();
    EXPECT_EQ(reopened.send("GET", u"/messages/unread-count"_s)["count"], 2);
}

// The store's statements are prepared once and bound to one collection, parent and filter
// after another; no index may make a bound value choose between plans, or every run of them
// would be planned again.
TEST(ReadQueryPlans, AStatementBoundToOneCollectionAfterAnotherIsPlannedOnce)
{
    const testsupport::TemporaryDataFolder folder;
    {
        InProcess shop(folder.path());
        shop.openShop();
        seed(shop);
    }
    sqlite3 *db = nullptr;
    const QByteArray path = QDir(folder.path()).filePath(u"backend.sqlite3"_s).toUtf8();
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const char *kFilteredPage
        = "SELECT id, data FROM records WHERE company_id = 1 AND collection = ? AND parent_id IS ? "
          "AND deleted_at IS NULL AND CAST(json_extract(data, '$.project_id') AS TEXT) = ? "
          "ORDER BY id LIMIT 15 OFFSET 0";
    sqlite3_stmt *statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, kFilteredPage, -1, &statement, nullptr), SQLITE_OK);
    struct Binding {
        const char *collection;
        std::optional<std::int64_t> parent;
    };
    for (const Binding &binding : { Binding { "quotes", {} }, Binding { "clients", {} },
             Binding { "projects/notes", 1 }, Binding { "invoices", {} } }) {
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, binding.collection, -1, SQLITE_TRANSIENT);
        if (binding.parent)
            sqlite3_bind_int64(statement, 2, *binding.parent);
        else
            sqlite3_bind_null(statement, 2);
        sqlite3_bind_text(statement, 3, "1", -1, SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) { }
    }
    EXPECT_EQ(sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0), 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

} // namespace readquerypplanstest
