/*
 * Drives the public API the way an outside application would, through a separate Python process,
 * while the tests set up and inspect everything through the backend's own routes. Each test starts
 * with two companies and their clients, then makes a token, optionally moves the clock, and reads
 * clients with the token's text. The clock is a file shared with the backend: setNow rewrites it,
 * which lets expiry and last-use stamps be tested without waiting. A token's id serves to manage
 * it, its text only to read.
 */
#include "backend_process.h"
#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// What an outside application gets from the public API: Python's urllib sends the token and
// prints the status and the reply's body.
struct OutsideRead {
    // Stays 0, which is no HTTP status, when the program's first line is not a number.
    int status = 0;
    Json body;
};

// Ann owns "Marcenaria Oak" with twenty clients, Bob is a plain member; Cat owns "Elm" with a
// client of its own. The stand-in's clock starts on a day of its own.
class PublicApi : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock file has to hold a time before the first request, so that all the records
        // below are made on day 0.
        setNow(0);
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Marcenaria Oak"_s);
        bob = backend.memberOf(ann, u"bob@example.com"_s, u"member"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        // Twenty clients do not fit on one page of 15, so the paging test gets one full page and a
        // second of 5.
        for (int i = 1; i <= 20; ++i) {
            backend.json("POST", u"/clients"_s,
                Json { { "name", "Cliente José Núñez " + std::to_string(i) },
                    { "email", "cliente" + std::to_string(i) + "@exemplo.com.br" } },
                ann);
        }
        backend.json("POST", u"/clients"_s, Json { { "name", "Elm's own client" } }, cat);
    }

    // Moves the stand-in's time to `days` after the start.
    void setNow(int days)
    {
        // Counts from the fixed start, not from the last setting: setNow(3) writes
        // 2026-03-05T09:00:00Z whatever was set before.
        clockFolder.write(u"now"_s, kStart.addDays(days).toString(Qt::ISODate).toUtf8() + '\n');
    }

    // Makes a token of `owner`'s company; gives its id and text.
    std::pair<QString, QString> token(const Json &body, const QString &owner)
    {
        // The plain text is taken from the creation reply. A wrong status is only recorded here,
        // as a function that returns a value cannot use ASSERT.
        const Reply created = backend.json("POST", u"/api-tokens"_s, body, owner);
        EXPECT_EQ(created.status, 201) << created.bytes.toStdString();
        return { QString::fromStdString(created.data()["token"]["id"].get<std::string>()),
            QString::fromStdString(created.data()["plain_token"].get<std::string>()) };
    }

    OutsideRead read(const QString &path, const QString &bearer)
    {
        // An empty bearer sends no Authorization header at all. urllib raises HTTPError for a
        // refusal, so the script catches it and prints its status and body as for a success; any
        // other error, such as a refused connection, ends Python with a non-zero exit code.
        const testsupport::ProgramRun run = testsupport::runProgram(u"/usr/bin/python3"_s,
            { u"-c"_s,
                u"import sys, urllib.request, urllib.error\n"
                "request = urllib.request.Request(sys.argv[1])\n"
                "if sys.argv[2]:\n"
                "    request.add_header('Authorization', 'Bearer ' + sys.argv[2])\n"
                "try:\n"
                "    reply = urllib.request.urlopen(request, timeout=30)\n"
                "    status, body = reply.status, reply.read()\n"
                "except urllib.error.HTTPError as error:\n"
                "    status, body = error.code, error.read()\n"
                "print(status)\n"
                "print(body.decode())\n"_s,
                backend.baseUrl() + path, bearer });
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The first line is the status and the rest is the body. Parsing without exceptions turns
        // a body that is not JSON into a discarded value, so the test fails on its checks instead
        // of throwing.
        const qsizetype line = run.out.indexOf(u'\n');
        return { run.out.left(line).toInt(),
            Json::parse(run.out.mid(line + 1).toStdString(), nullptr, false) };
    }

    Json tokenRecord(const QString &id)
    {
        // Looks in the list Ann sees, so it finds tokens of her company; an unknown id gives a
        // null value.
        for (const Json &token : backend.get(u"/api-tokens"_s, ann).data())
            if (token["id"] == id.toStdString())
                return token;
        return Json();
    }

    const QDateTime kStart = QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());
    // Declared before the backend, whose initializer needs the clock file's path, and so also
    // destroyed after it.
    testsupport::TemporaryDataFolder clockFolder;
    BackendProcess backend { QString(),
        QStringList { u"--clock-file"_s, clockFolder.filePath(u"now"_s) } };
    QString ann, bob, cat;
};

TEST_F(PublicApi, ATokenReadsItsCompanysClientsPageByPageAndIsStampedOnUse)
{
    const auto [id, text]
        = token(Json { { "name", "ERP" }, { "permissions", { "clients:read" } } }, ann);
    EXPECT_TRUE(tokenRecord(id)["last_used_at"].is_null());
    // Moves off the day of making, so that the stamp checked below can only come from the read: 2
    // March plus 3 days is 5 March.
    setNow(3);
    const OutsideRead first = read(u"/public/clients?per_page=15"_s, text);
    ASSERT_EQ(first.status, 200) << first.body.dump();
    EXPECT_EQ(first.body["data"].size(), 15u);
    // The total leaves out Elm's client: 21 clients exist, 20 of them Ann's, and 20 at 15 a page
    // makes 2 pages.
    EXPECT_EQ(first.body["meta"]["total"], 20);
    EXPECT_EQ(first.body["meta"]["last_page"], 2);
    EXPECT_EQ(first.body["data"][0]["name"], "Cliente José Núñez 1");
    const OutsideRead second = read(u"/public/clients?per_page=15&page=2"_s, text);
    EXPECT_EQ(second.body["data"].size(), 5u);
    for (const Json &client : second.body["data"])
        EXPECT_NE(client["name"], "Elm's own client");
    // Compares the date alone, the first ten characters of the stamp.
    EXPECT_EQ(tokenRecord(id)["last_used_at"].get<std::string>().substr(0, 10), "2026-03-05");

    // Another company's token reads that company's clients alone.
    const OutsideRead elm
        = read(u"/public/clients"_s, token(Json { { "name", "Elm" } }, cat).second);
    ASSERT_EQ(elm.body["data"].size(), 1u);
    EXPECT_EQ(elm.body["data"][0]["name"], "Elm's own client");
}

struct RefusedRead {
    const char *name;
    Json permissions; // the token's scopes
    int daysLater; // how long after its making the token is used
    bool revoked;
    int status;
    const char *code;
};

class RefusedReads : public PublicApi, public testing::WithParamInterface<RefusedRead> { };

TEST_P(RefusedReads, AnswerWithoutAClient)
{
    const RefusedRead &c = GetParam();
    const auto [id, text] = token(
        Json { { "name", "Zap" }, { "permissions", c.permissions }, { "expires_in_days", 30 } },
        ann);
    // Revoked while the clock still stands at day 0, so the refusal owes nothing to expiry.
    if (c.revoked)
        backend.send("POST", u"/api-tokens/"_s + id + u"/revoke"_s, {}, ann);
    setNow(c.daysLater);
    const OutsideRead reply = read(u"/public/clients"_s, text);
    EXPECT_EQ(reply.status, c.status) << reply.body.dump();
    EXPECT_EQ(reply.body["error_code"], c.code);
    // A refusal may leave out "data" or send it empty, but may not carry a client.
    EXPECT_FALSE(reply.body.contains("data") && !reply.body["data"].empty());
}

// A good token without the scope gets 403; a revoked or expired one gets 401, told apart by
// error_code. The expired case uses a 30-day token on day 31.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedReads,
    testing::Values(RefusedRead { "WithoutTheScope", Json { "quotes:read", "projects:read" }, 0,
                        false, 403, "insufficient_scope" },
        RefusedRead { "Revoked", Json::array(), 0, true, 401, "invalid_token" },
        RefusedRead {
            "ExpiredOnTheStandInsClock", Json::array(), 31, false, 401, "token_expired" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PublicApi, AReadWithoutAValidTokenIsRefused)
{
    // The empty bearer makes the script send no header, so this is a call with no token rather
    // than a wrong one.
    EXPECT_EQ(read(u"/public/clients"_s, {}).status, 401);
    EXPECT_EQ(read(u"/public/clients"_s, u"tvn_made-up"_s).status, 401);
    // A session is no API token.
    EXPECT_EQ(read(u"/public/clients"_s, ann).status, 401);
    const auto [id, text] = token(Json { { "name", "Gone" } }, ann);
    // The read has to succeed first, or the 401 after the deletion would prove nothing.
    EXPECT_EQ(read(u"/public/clients"_s, text).status, 200);
    backend.send("DELETE", u"/api-tokens/"_s + id, {}, ann);
    EXPECT_EQ(read(u"/public/clients"_s, text).status, 401);
    // A member without the right to edit the company makes no token.
    EXPECT_EQ(backend.json("POST", u"/api-tokens"_s, Json { { "name", "x" } }, bob).status, 403);
}

} // namespace
