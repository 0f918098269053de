#include "backend_process.h"
#include "outside_connection.h"

#include "backend/server/api.h"
#include "backend/server/clock.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QDateTime>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::OutsideConnection;
using backendtest::Reply;

namespace outsidewritestest {

class OutsideWrites : public testing::Test {
protected:
    void SetUp() override
    {
        owner = backend.ownerWithCompany(u"ana@oak.example"_s, u"Oak Cabinets"_s);
        const Reply made = backend.json("POST", u"/clients"_s,
            Json { { "name", "Ana Souza" }, { "phone", "555-0101" } }, owner);
        ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
        client = QString::fromStdString(made.data()["id"].get<std::string>());
    }

    // What a member does in a minute of work: reads that stop at their first row among them.
    void browse()
    {
        for (const QString &path :
            { u"/auth/user"_s, u"/clients"_s, u"/clients/"_s + client, u"/clients?search=Ana"_s,
                u"/kanban-stages"_s, u"/user/companies"_s, u"/projects?per_page=1"_s })
            EXPECT_EQ(backend.get(path, owner).status, 200) << path.toStdString();
    }

    Reply addProject(const char *title)
    {
        return backend.json("POST", u"/projects"_s,
            Json { { "title", title }, { "client_id", client.toStdString() } }, owner);
    }

    /// An asynchronous JSON write as the owner, whose answer the test waits for itself.
    QNetworkReply *startWrite(const QByteArray &method, const QString &path, const Json &body)
    {
        QNetworkRequest request(QUrl(backend.baseUrl() + path));
        request.setRawHeader("Authorization", "Bearer " + owner.toUtf8());
        request.setHeader(
            QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        return network.sendCustomRequest(request, method, QByteArray::fromStdString(body.dump()));
    }

    // Until a test writes a time to it, the stand-in keeps the system's clock.
    void setNow(const QDateTime &time) const
    {
        clockFolder.write(u"now"_s, time.toUTC().toString(Qt::ISODateWithMs).toUtf8() + '\n');
    }

    testsupport::TemporaryDataFolder clockFolder;
    BackendProcess backend { QString(), { u"--clock-file"_s, clockFolder.filePath(u"now"_s) } };
    QNetworkAccessManager network;
    QString owner;
    QString client;
};

// An administrator mends a row from outside; the stand-in's next writes of every kind go
// through and read the mended row, however many reads came before.
TEST_F(OutsideWrites, AWriteFromAnotherConnectionLeavesLaterWritesWorking)
{
    for (int round = 0; round < 3; ++round) {
        browse();
        OutsideConnection outside(backend.dataFolder());
        const std::string phone = "555-020" + std::to_string(round);
        outside.execute("UPDATE records SET data = json_set(data, '$.phone', '" + phone
            + "') WHERE id = " + client.toStdString());
        const Reply project = addProject("Kitchen, 12 Elm St");
        EXPECT_EQ(project.status, 201) << round << ": " << project.bytes.toStdString();
        const Reply changed = backend.json(
            "PUT", u"/clients/"_s + client, Json { { "email", "ana@souza.example" } }, owner);
        EXPECT_EQ(changed.status, 200) << round << ": " << changed.bytes.toStdString();
        EXPECT_EQ(changed.data()["phone"], phone) << "the mended row is the one changed";
    }
}

// Between requests the stand-in holds no read open: a checkpoint from outside copies the whole
// log back.
TEST_F(OutsideWrites, NoReadStaysOpenBetweenRequests)
{
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(addProject("Pantry").status, 201);
    browse();
    OutsideConnection outside(backend.dataFolder());
    outside.execute("UPDATE records SET data = json_set(data, '$.notes', 'mended') WHERE id = "
        + client.toStdString());
    const auto [frames, copied] = outside.checkpoint();
    EXPECT_GT(frames, 0);
    EXPECT_EQ(copied, frames);
}

// A lock held outside for long is answered as a busy server, with when to try again, and the
// same write goes through once the lock is gone.
TEST_F(OutsideWrites, ALockHeldOutsideIsABusyAnswerNeverAStandingFault)
{
    OutsideConnection outside(backend.dataFolder());
    outside.execute("BEGIN IMMEDIATE");
    outside.execute("UPDATE records SET data = json_set(data, '$.phone', '555-0300') WHERE id = "
        + client.toStdString());
    const Reply refused = addProject("Laundry");
    EXPECT_EQ(refused.status, 503) << refused.bytes.toStdString();
    EXPECT_EQ(refused.json["error_code"], "database_busy");
    EXPECT_GT(refused.retryAfter.toInt(), 0);
    outside.execute("COMMIT");

    const Reply later = addProject("Laundry");
    EXPECT_EQ(later.status, 201) << later.bytes.toStdString();
    const Json projects = backend.get(u"/projects?per_page=50"_s, owner).data();
    EXPECT_EQ(projects.size(), 1U) << "the refused write kept nothing";
    EXPECT_EQ(backend.get(u"/clients/"_s + client, owner).data()["phone"], "555-0300");
}

// While another program holds the write lock, the writes wait for it without holding up the
// requests behind them: reads answer what was last committed meanwhile (their session's use,
// more than a minute later, is written by a later request). Once the lock is gone the writes go
// through on the mended data; a write whose wait on the stand-in's clock is over is answered as
// a busy server and keeps nothing.
TEST_F(OutsideWrites, ReadsAnswerWhileWritesWaitForALockHeldOutside)
{
    const QDateTime start = QDateTime::currentDateTimeUtc();
    setNow(start);
    OutsideConnection outside(backend.dataFolder());
    outside.execute("BEGIN IMMEDIATE");
    outside.execute("UPDATE records SET data = json_set(data, '$.phone', '555-0300') WHERE id = "
        + client.toStdString());
    setNow(start.addSecs(120));
    QNetworkReply *project = startWrite("POST", u"/projects"_s,
        Json { { "title", "Kitchen" }, { "client_id", client.toStdString() } });
    QNetworkReply *email
        = startWrite("PUT", u"/clients/"_s + client, Json { { "email", "ana@souza.example" } });
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const QByteArray log = backend.log();
        return log.contains(
                   "POST /api/v1/projects waits for another program's lock on the database")
            && log.contains(
                "PUT /api/v1/clients/" + client.toUtf8() + " waits for another program's");
    })) << backend.log().toStdString();

    browse();
    const Reply read = backend.get(u"/clients/"_s + client, owner);
    ASSERT_EQ(read.status, 200) << read.bytes.toStdString();
    EXPECT_EQ(read.data()["phone"], "555-0101") << "a read answers what was last committed";
    EXPECT_EQ(read.data()["email"], nullptr);
    EXPECT_FALSE(project->isFinished()) << "the writes wait as long as the lock is held";
    EXPECT_FALSE(email->isFinished());

    outside.execute("COMMIT");
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return project->isFinished() && email->isFinished(); }));
    EXPECT_EQ(project->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
    EXPECT_EQ(email->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const Json changed = Json::parse(email->readAll().toStdString(), nullptr, false);
    EXPECT_EQ(changed["data"]["phone"], "555-0300") << "the write changed the mended row";
    EXPECT_EQ(changed["data"]["email"], "ana@souza.example");

    outside.execute("BEGIN IMMEDIATE");
    outside.execute("UPDATE records SET data = json_set(data, '$.phone', '555-0400') WHERE id = "
        + client.toStdString());
    QNetworkReply *late = startWrite("POST", u"/projects"_s,
        Json { { "title", "Pantry" }, { "client_id", client.toStdString() } });
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return backend.log().count("POST /api/v1/projects waits for another program's lock") == 2;
    }));
    EXPECT_FALSE(late->isFinished());
    setNow(start.addSecs(125));
    ASSERT_TRUE(testsupport::waitUntil([&] { return late->isFinished(); }));
    EXPECT_EQ(late->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 503);
    EXPECT_GT(late->rawHeader("Retry-After").toInt(), 0);
    EXPECT_EQ(
        Json::parse(late->readAll().toStdString(), nullptr, false)["error_code"], "database_busy");
    outside.execute("COMMIT");
    const Json projects = backend.get(u"/projects?per_page=50"_s, owner).data();
    ASSERT_EQ(projects.size(), 1U) << "the write refused as busy kept nothing";
    EXPECT_EQ(projects[0]["title"], "Kitchen");
    for (QNetworkReply *reply : { project, email, late })
        reply->deleteLater();
}

// The stand-in in this process, so that a test can take the lock from outside between a
// request and the step that finishes it after its password hash: that step is handed back to
// the event loop, which the test runs only once the lock is taken.
class OutsideWritesAfterAHash : public testing::Test {
protected:
    void SetUp() override
    {
        backend::setClockFile(clockFolder.filePath(u"now"_s));
        setNow(start);
        const std::optional<backend::Response> registered
            = answered(send("POST", u"/auth/register"_s,
                Json { { "name", "Ana Souza" }, { "email", "ana@oak.example" },
                    { "password", "secret-pass" }, { "password_confirmation", "secret-pass" } }));
        ASSERT_TRUE(registered);
        ASSERT_EQ(registered->status, 201) << registered->body.dump();
        token = QByteArray::fromStdString(registered->body["data"]["token"].get<std::string>());
    }
    void TearDown() override { backend::setClockFile(QString()); }

    void setNow(const QDateTime &time) const
    {
        clockFolder.write(u"now"_s, time.toUTC().toString(Qt::ISODateWithMs).toUtf8() + '\n');
    }

    // Passes a request to the stand-in; the answer it gives, now or later, lands in the result.
    std::shared_ptr<std::optional<backend::Response>> send(const QByteArray &method,
        const QString &path, const Json &body = Json::object(), const QByteArray &bearer = {})
    {
        backend::Request request;
        request.method = method;
        request.segments = QUrl(path).path().split(u'/', Qt::SkipEmptyParts);
        request.headers.append(
            qMakePair(QByteArray("content-type"), QByteArray("application/json")));
        if (!bearer.isEmpty())
            request.headers.append(qMakePair(QByteArray("authorization"), "Bearer " + bearer));
        if (method != "GET")
            request.body = QByteArray::fromStdString(body.dump());
        request.peer = "127.0.0.1";
        auto answer = std::make_shared<std::optional<backend::Response>>();
        api.dispatch(request, [answer](backend::Response response) { *answer = response; });
        return answer;
    }

    static std::optional<backend::Response> answered(
        const std::shared_ptr<std::optional<backend::Response>> &answer)
    {
        EXPECT_TRUE(testsupport::waitUntil([&] { return answer->has_value(); }));
        return *answer;
    }

    std::shared_ptr<std::optional<backend::Response>> signIn(const char *password)
    {
        return send("POST", u"/auth/login"_s,
            Json { { "email", "ana@oak.example" }, { "password", password } });
    }

    bool logSays(const QString &words, qsizetype times) const { return log.count(words) == times; }

    // The number `sql` reads from the data file, read from outside.
    int numberRead(const char *sql) const
    {
        sqlite3 *db = nullptr;
        const QByteArray path = QDir(folder.path()).filePath(u"backend.sqlite3"_s).toUtf8();
        EXPECT_EQ(sqlite3_open(path.constData(), &db), SQLITE_OK);
        sqlite3_stmt *read = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &read, nullptr), SQLITE_OK);
        const int number = sqlite3_step(read) == SQLITE_ROW ? sqlite3_column_int(read, 0) : -1;
        sqlite3_finalize(read);
        sqlite3_close(db);
        return number;
    }

    const QDateTime start = QDateTime::currentDateTimeUtc();
    testsupport::TemporaryDataFolder clockFolder;
    testsupport::TemporaryDataFolder folder;
    QString log;
    backend::Api api { folder.path(), [this](const QString &line) { log += line + u'\n'; },
        backend::HashCost::quick };
    QByteArray token;
};

// A sign-in whose password was checked while another program took the lock waits for it
// without holding up the reads behind it; once the lock is gone it is answered and its session
// works, and a wrong password is counted once however long it waited. One whose wait on the
// stand-in's clock is over is answered as a busy server, never as a sign-in, and keeps nothing.
TEST_F(OutsideWritesAfterAHash, ASignInWaitsForALockHeldOutsideWithoutHoldingUpReads)
{
    const QString waits = u"POST /api/v1/auth/login waits for another program's lock"_s;
    const auto right = signIn("secret-pass");
    const auto wrong = signIn("wrong-pass");
    OutsideConnection outside(folder.path());
    outside.execute("BEGIN IMMEDIATE");
    outside.execute("UPDATE users SET updated_at = updated_at");
    ASSERT_TRUE(testsupport::waitUntil([&] { return logSays(waits, 2); })) << log.toStdString();

    const std::optional<backend::Response> read
        = answered(send("GET", u"/auth/user"_s, Json::object(), token));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, 200) << read->body.dump();
    EXPECT_FALSE(right->has_value()) << "the sign-in waits as long as the lock is held";
    EXPECT_FALSE(wrong->has_value());

    outside.execute("COMMIT");
    const std::optional<backend::Response> signedIn = answered(right);
    ASSERT_TRUE(signedIn);
    ASSERT_EQ(signedIn->status, 200) << signedIn->body.dump();
    const QByteArray session
        = QByteArray::fromStdString(signedIn->body["data"]["token"].get<std::string>());
    const std::optional<backend::Response> refused = answered(wrong);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401) << refused->body.dump();
    EXPECT_EQ(numberRead("SELECT MAX(failures) FROM sign_in_failures"), 1)
        << "the wrong password counted once";
    const std::optional<backend::Response> own
        = answered(send("GET", u"/auth/user"_s, Json::object(), session));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->status, 200) << own->body.dump();

    const int sessions = numberRead("SELECT COUNT(*) FROM sessions");
    const auto late = signIn("secret-pass");
    outside.execute("BEGIN IMMEDIATE");
    outside.execute("UPDATE users SET updated_at = updated_at");
    ASSERT_TRUE(testsupport::waitUntil([&] { return logSays(waits, 3); })) << log.toStdString();
    EXPECT_FALSE(late->has_value());
    setNow(start.addSecs(5));
    const std::optional<backend::Response> busy = answered(late);
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->status, 503) << busy->body.dump();
    EXPECT_EQ(busy->body["error_code"], "database_busy");
    EXPECT_FALSE(busy->body.contains("data")) << "no token is handed out";
    outside.execute("COMMIT");
    EXPECT_EQ(numberRead("SELECT COUNT(*) FROM sessions"), sessions)
        << "the refused sign-in opened no session";
}

} // namespace outsidewritestest
