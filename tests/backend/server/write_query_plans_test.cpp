#include "backend_process.h"

#include "backend/server/api.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using backend::Api;
using backendtest::Json;

namespace writequeryplanstest {

// The stand-in in this process, answering requests as its server would pass them on.
class InProcess {
public:
    explicit InProcess(const QString &folder)
        : api(
            folder, [](const QString &) {}, backend::HashCost::quick)
    { }

    Json send(const QByteArray &method, const QString &path, const Json &body = Json::object())
    {
        backend::Request request;
        request.method = method;
        const QUrl url(path);
        request.segments = url.path().split(u'/', Qt::SkipEmptyParts);
        request.query = QUrlQuery(url.query());
        request.headers.append(
            qMakePair(QByteArray("content-type"), QByteArray("application/json")));
        if (!token.isEmpty())
            request.headers.append(qMakePair(QByteArray("authorization"), "Bearer " + token));
        request.body = QByteArray::fromStdString(body.dump());
        request.peer = "127.0.0.1";
        std::optional<backend::Response> answer;
        api.dispatch(request, [&answer](backend::Response response) { answer = response; });
        EXPECT_TRUE(testsupport::waitUntil([&] { return answer.has_value(); }))
            << path.toStdString();
        if (!answer)
            return Json();
        EXPECT_LT(answer->status, 300)
            << method.constData() << ' ' << path.toStdString() << ' ' << answer->body.dump();
        return answer->body.value("data", Json());
    }

    // The id in a created record's answer.
    QString created(const QString &path, const Json &body)
    {
        const Json record = send("POST", path, body);
        return QString::fromStdString(record.value("id", std::string()));
    }

    Api api;
    QByteArray token;
};

// The plan lines of `sql` that read a growing table whole: a scan of it, or a search that
// narrows it to no more than one company's whole collection.
std::vector<std::string> wholeReads(sqlite3 *db, const std::string &sql)
{
    static const QRegularExpression kWhole(
        uR"(^SCAN (records|sessions|secrets|idempotent_writes)\b|)"
        uR"(^SEARCH records USING (COVERING )?INDEX records_scope \(company_id=\? AND )"
        uR"(collection=\?( AND parent_id=\?)?\)$)"_s);
    std::vector<std::string> found;
    sqlite3_stmt *plan = nullptr;
    const std::string explain = "EXPLAIN QUERY PLAN " + sql;
    if (sqlite3_prepare_v2(db, explain.c_str(), -1, &plan, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
        return found;
    }
    while (sqlite3_step(plan) == SQLITE_ROW) {
        const QString detail
            = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(plan, 3)));
        if (kWhole.match(detail).hasMatch())
            found.push_back(detail.toStdString());
    }
    sqlite3_finalize(plan);
    return found;
}

// What the writes of a shop's day look up (an e-mail already taken, a client's projects, an
// account's clients, a stage's column, an activity's checklist, a quote's or invoice's payments,
// the next number)
// goes through an index, so that a write costs the same in a shop of ten clients and of twenty
// thousand.
TEST(WriteQueryPlans, TheWritesOfTheShopsRecordsReadNoGrowingTableWhole)
{
    const testsupport::TemporaryDataFolder folder;
    InProcess shop(folder.path());
    const Json registered = shop.send("POST", u"/auth/register"_s,
        Json { { "name", "Ann" }, { "email", "ann@example.com" }, { "password", "secret-pass" },
            { "password_confirmation", "secret-pass" } });
    shop.token = QByteArray::fromStdString(registered.value("token", std::string()));
    ASSERT_FALSE(shop.token.isEmpty());
    shop.send("POST", u"/companies"_s, Json { { "name", "Oak" } });

    std::set<std::string> statements;
    shop.api.watchStatements([&statements](const char *sql) { statements.insert(sql); });
    const QString client
        = shop.created(u"/clients"_s, Json { { "name", "Ana" }, { "email", "ana@client.test" } });
    shop.send("PUT", u"/clients/"_s + client,
        Json { { "name", "Ana Lima" }, { "email", "ana.lima@client.test" } });
    shop.created(u"/clients"_s, Json { { "name", "Élise" }, { "email", "élise@client.test" } });
    const QString account
        = shop.created(u"/accounts"_s, Json { { "name", "Oak Homes" }, { "type", "contractor" } });
    shop.send("PATCH", u"/clients/"_s + client, Json { { "account_id", account.toStdString() } });
    shop.send("PUT", u"/accounts/"_s + account, Json { { "name", "Oak Homes Ltd" } });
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
    shop.api.watchStatements({});
    ASSERT_FALSE(statements.empty());

    sqlite3 *db = nullptr;
    const QByteArray path = QDir(folder.path()).filePath(u"backend.sqlite3"_s).toUtf8();
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::vector<std::string> whole;
    for (const std::string &sql : statements) {
        for (const std::string &line : wholeReads(db, sql))
            whole.push_back(line + "  <-  " + sql);
    }
    sqlite3_close(db);
    EXPECT_EQ(whole, std::vector<std::string>());
}

// The plan lines of `sql`.
std::vector<std::string> planOf(sqlite3 *db, const std::string &sql)
{
    std::vector<std::string> lines;
    sqlite3_stmt *plan = nullptr;
    const std::string explain = "EXPLAIN QUERY PLAN " + sql;
    if (sqlite3_prepare_v2(db, explain.c_str(), -1, &plan, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
        return lines;
    }
    while (sqlite3_step(plan) == SQLITE_ROW)
        lines.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(plan, 3)));
    sqlite3_finalize(plan);
    return lines;
}

// A later page of a long list is counted and reached in the index of the records not deleted:
// skipping to it never reads the records before it, so page fifty costs what page one does.
TEST(WriteQueryPlans, AListsLaterPageIsReachedInTheIndexOfRecordsNotDeleted)
{
    const testsupport::TemporaryDataFolder folder;
    InProcess shop(folder.path());
    const Json registered = shop.send("POST", u"/auth/register"_s,
        Json { { "name", "Ann" }, { "email", "ann@example.com" }, { "password", "secret-pass" },
            { "password_confirmation", "secret-pass" } });
    shop.token = QByteArray::fromStdString(registered.value("token", std::string()));
    ASSERT_FALSE(shop.token.isEmpty());
    shop.send("POST", u"/companies"_s, Json { { "name", "Oak" } });
    const QString project = shop.created(u"/projects"_s, Json { { "title", "Kitchen" } });
    for (const char *title : { "One wall", "Two walls", "Island" })
        shop.created(
            u"/quotes"_s, Json { { "title", title }, { "project_id", project.toStdString() } });

    std::set<std::string> statements;
    shop.api.watchStatements([&statements](const char *sql) { statements.insert(sql); });
    EXPECT_EQ(shop.send("GET", u"/quotes?page=2&per_page=2"_s).size(), 1U);
    shop.api.watchStatements({});

    sqlite3 *db = nullptr;
    const QByteArray path = QDir(folder.path()).filePath(u"backend.sqlite3"_s).toUtf8();
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    int pageReads = 0;
    for (const std::string &sql : statements) {
        const bool listRead = sql.find("LIMIT ? OFFSET ?") != std::string::npos
            || sql.starts_with("SELECT COUNT(*) FROM records WHERE");
        if (!listRead || sql.find("deleted_at IS NULL") == std::string::npos)
            continue;
        ++pageReads;
        const std::vector<std::string> plan = planOf(db, sql);
        const bool live = std::any_of(plan.cbegin(), plan.cend(),
            [](const std::string &line) { return line.find("records_live") != std::string::npos; });
        EXPECT_TRUE(live) << sql;
    }
    sqlite3_close(db);
    EXPECT_GE(pageReads, 2) << "the count and the page";
}

// A data file of the run before the lookup indexes opens and gains them.
TEST(WriteQueryPlans, AnOlderDataFileGainsTheLookupIndexesWhenOpened)
{
    const testsupport::TemporaryDataFolder folder;
    const QByteArray path = QDir(folder.path()).filePath(u"backend.sqlite3"_s).toUtf8();
    {
        InProcess shop(folder.path());
    }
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
    const char *kLookupIndexes
        = "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name IN "
          "('records_client_email', 'records_activity_id', 'records_account_id')";
    ASSERT_EQ(scalar(kLookupIndexes), 3);
    const std::int64_t version = scalar("PRAGMA user_version");
    // Three versions back: before the e-mail and checklist lookups, before the accounts', and
    // before the index of the records not deleted.
    const std::string older = "DROP INDEX records_client_email; DROP INDEX records_activity_id; "
                              "DROP INDEX records_account_id; DROP INDEX records_live; "
                              "PRAGMA user_version = "
        + std::to_string(version - 3);
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, older.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_EQ(scalar(kLookupIndexes), 0);

    {
        InProcess reopened(folder.path());
    }
    EXPECT_EQ(scalar("PRAGMA user_version"), version);
    EXPECT_EQ(scalar(kLookupIndexes), 3);
}

} // namespace writequeryplanstest
