#pragma once

#include "backend_process.h"

#include "backend/server/api.h"
#include "support/wait.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace queryplans {

using backendtest::Json;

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
        if (method != "GET")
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

    // Signs up an owner with a company of their own.
    void openShop()
    {
        const Json registered = send("POST", QStringLiteral("/auth/register"),
            Json { { "name", "Ann" }, { "email", "ann@example.com" }, { "password", "secret-pass" },
                { "password_confirmation", "secret-pass" } });
        token = QByteArray::fromStdString(registered.value("token", std::string()));
        ASSERT_FALSE(token.isEmpty());
        send("POST", QStringLiteral("/companies"), Json { { "name", "Oak" } });
    }

    // Signs the owner of `openShop` in again, once the stand-in was opened anew.
    void signInAgain()
    {
        const Json signedIn = send("POST", QStringLiteral("/auth/login"),
            Json { { "email", "ann@example.com" }, { "password", "secret-pass" } });
        token = QByteArray::fromStdString(signedIn.value("token", std::string()));
    }

    // The text of every statement `requests` ran, once each.
    template <typename Requests> std::set<std::string> statementsOf(Requests &&requests)
    {
        std::set<std::string> statements;
        api.watchStatements([&statements](const char *sql) { statements.insert(sql); });
        requests();
        api.watchStatements({});
        return statements;
    }

    backend::Api api;
    QByteArray token;
};

// Runs `sql` on the data file in `folder`, to leave it as an older run would have.
inline void rewriteDataFile(const QString &folder, const std::string &sql)
{
    sqlite3 *db = nullptr;
    const QByteArray path = QDir(folder).filePath(QStringLiteral("backend.sqlite3")).toUtf8();
    ASSERT_EQ(sqlite3_open(path.constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A page of a scope's live records, unfiltered: the index of live records holds every condition
// it has, so the records before the page are skipped within that index and only the page's
// rows are read.
inline bool isLivePage(const std::string &sql, const QString &detail)
{
    static const QRegularExpression kLivePage(QStringLiteral(
        R"(WHERE company_id = \? AND collection = \? AND parent_id (IS NULL|= \?) )"
        R"(AND deleted_at IS NULL (AND id >= \? )?ORDER BY id( DESC)? LIMIT \? OFFSET \?$)"));
    return detail.contains(QStringLiteral("INDEX records_live "))
        && kLivePage.match(QString::fromStdString(sql)).hasMatch();
}

// A list of the records under one parent record (a project's notes): what one record holds, not
// what the shop does.
inline bool isUnderOneParent(const std::string &sql)
{
    return sql.find("FROM records WHERE company_id = ? AND collection = ? AND parent_id = ? ")
        != std::string::npos;
}

// The plan lines of `sql` that read a growing table whole: a scan of it, or a search that
// narrows it to no more than one company's whole collection (through an index that holds every
// record of the collection).
inline std::vector<std::string> wholeReads(sqlite3 *db, const std::string &sql)
{
    static const QRegularExpression kWhole(QStringLiteral(
        R"(^SCAN (records|sessions|secrets|idempotent_writes|users|memberships|invitations|)"
        R"(uploads|tracked_sessions|documents)\b|)"
        R"(^SEARCH records USING (COVERING )?INDEX (records_scope|records_live) \(company_id=\? AND )"
        R"(collection=\?( AND parent_id=\?)?\)$)"));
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
        if (kWhole.match(detail).hasMatch() && !isLivePage(sql, detail) && !isUnderOneParent(sql))
            found.push_back(detail.toStdString());
    }
    sqlite3_finalize(plan);
    return found;
}

// Each statement of `statements` whose plan reads a growing table whole, with that plan line.
inline std::vector<std::string> wholeReadsOf(
    const QString &folder, const std::set<std::string> &statements)
{
    sqlite3 *db = nullptr;
    const QByteArray path = QDir(folder).filePath(QStringLiteral("backend.sqlite3")).toUtf8();
    EXPECT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::vector<std::string> whole;
    for (const std::string &sql : statements) {
        for (const std::string &line : wholeReads(db, sql))
            whole.push_back(line + "  <-  " + sql);
    }
    sqlite3_close(db);
    return whole;
}

} // namespace queryplans
