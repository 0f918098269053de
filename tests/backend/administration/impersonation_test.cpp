#include "back_office_fixture.h"
#include "backend/administration/on_behalf_writes.h"
#include "stand_in_database.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include <iostream>

using namespace Qt::StringLiterals;

namespace impersonationtest {

using backofficetest::BackOffice;
using backofficetest::Json;
using backofficetest::Reply;

class Impersonation : public BackOffice {
protected:
    Reply impersonate(const QString &userId, const QString &token)
    {
        return backend.send("POST", u"/admin/users/"_s + userId + u"/impersonate"_s, {}, token);
    }

    // The stored sessions of `userId`: whether each holds `token` in clear, and who opened it.
    struct StoredSession {
        bool holdsToken = false;
        std::optional<std::int64_t> impersonatedBy;
    };
    std::vector<StoredSession> storedSessions(const QString &userId, const std::string &token)
    {
        sqlite3 *db = nullptr;
        const QByteArray path = QDir(backend.dataFolder()).filePath(u"backend.sqlite3"_s).toUtf8();
        EXPECT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt *rows = nullptr;
        sqlite3_prepare_v2(db,
            "SELECT sessions.token_hash, impersonations.operator_id FROM sessions "
            "LEFT JOIN impersonations ON impersonations.token_hash = sessions.token_hash "
            "WHERE sessions.user_id = ? ORDER BY sessions.rowid",
            -1, &rows, nullptr);
        sqlite3_bind_int64(rows, 1, userId.toLongLong());
        std::vector<StoredSession> found;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const auto *bytes = static_cast<const char *>(sqlite3_column_blob(rows, 0));
            const std::string hash(bytes, std::size_t(sqlite3_column_bytes(rows, 0)));
            found.push_back({ hash.find(token) != std::string::npos,
                sqlite3_column_type(rows, 1) == SQLITE_NULL
                    ? std::nullopt
                    : std::optional(sqlite3_column_int64(rows, 1)) });
        }
        sqlite3_finalize(rows);
        sqlite3_close(db);
        return found;
    }
};

// What the shop has sent, or will send, out of the stand-in so far, as its data folder keeps it:
// the mails it logged and the messages in its outbox, the rows a public route redeems (links,
// consent states, planned review requests, invitations) and its connections to outside services;
// and beside them the notices its members got, which stay inside the company.
struct Effects {
    int mails = 0;
    int outboxFiles = 0;
    int publicRows = 0;
    int connections = 0;
    int notices = 0;

    [[nodiscard]] bool reachOutsideAsBefore(const Effects &before) const
    {
        return mails == before.mails && outboxFiles == before.outboxFiles
            && publicRows == before.publicRows && connections == before.connections;
    }
};

void PrintTo(const Effects &effects, std::ostream *out)
{
    *out << effects.mails << " mails, " << effects.outboxFiles << " outbox files, "
         << effects.publicRows << " public rows, " << effects.connections << " connections, "
         << effects.notices << " notices";
}

Effects effectsIn(const QString &dataFolder)
{
    sqlite3 *db = nullptr;
    const QByteArray path = QDir(dataFolder).filePath(u"backend.sqlite3"_s).toUtf8();
    EXPECT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const auto count = [db](const char *sql) {
        sqlite3_stmt *read = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &read, nullptr), SQLITE_OK) << sql;
        const int number = sqlite3_step(read) == SQLITE_ROW ? sqlite3_column_int(read, 0) : -1;
        sqlite3_finalize(read);
        return number;
    };
    Effects effects;
    effects.mails = count("SELECT count(*) FROM records WHERE collection = 'email-logs'");
    effects.publicRows = count("SELECT (SELECT count(*) FROM secrets)"
                               " + (SELECT count(*) FROM review_requests)"
                               " + (SELECT count(*) FROM invitations)"
                               " + (SELECT count(*) FROM records"
                               " WHERE collection LIKE '%.consent_states')");
    effects.connections = count("SELECT count(*) FROM records WHERE collection IN "
                                "('qb.connection', 'cc.connection', 'gcal.accounts')");
    effects.notices = count("SELECT count(*) FROM records WHERE collection = 'notifications'");
    sqlite3_close(db);
    effects.outboxFiles = int(
        QDir(QDir(dataFolder).filePath(u"outbox"_s)).entryList({ u"*.eml"_s }, QDir::Files).size());
    return effects;
}

// An operator works as the user for an hour of the stand-in's clock; the session is kept only
// as its token's hash, marked with the operator, and the feed and the company's trail tell of it.
TEST_F(Impersonation, GivesTheUsersSessionForAnHourKeptAsAHashAndMarked)
{
    const QString ownerId = backend.userId(owner);
    const Reply started = impersonate(ownerId, operatorToken);
    ASSERT_EQ(started.status, 200) << started.bytes.toStdString();
    const std::string token = started.data()["token"];
    EXPECT_EQ(started.data()["user"]["email"], "joao@aurora.example");
    EXPECT_EQ(started.data()["expires_at"], "2026-11-08T10:00:02.000Z");

    const Reply user = backend.get(u"/auth/user"_s, QString::fromStdString(token));
    ASSERT_EQ(user.status, 200);
    EXPECT_EQ(user.data()["user"]["email"], "joao@aurora.example");

    const std::vector<StoredSession> sessions = storedSessions(ownerId, token);
    ASSERT_EQ(sessions.size(), 2U) << "the owner's own and the operator's";
    EXPECT_FALSE(sessions[0].holdsToken || sessions[1].holdsToken);
    EXPECT_FALSE(sessions[0].impersonatedBy);
    EXPECT_EQ(sessions[1].impersonatedBy, 1);

    const Json events = backend.get(u"/admin/live-feed"_s, operatorToken).data()["events"];
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0]["type"], "admin_impersonation");
    const Json trail = backend.get(u"/audit-logs?event=impersonated"_s, owner).data();
    ASSERT_EQ(trail.size(), 1U);
    EXPECT_EQ(trail[0]["subject_type"], "User");
    EXPECT_EQ(trail[0]["causer_id"], "1");

    setNow(2 + 59 * 60);
    EXPECT_EQ(backend.get(u"/auth/user"_s, QString::fromStdString(token)).status, 200);
    setNow(2 + 3600);
    const Reply ended = backend.get(u"/auth/user"_s, QString::fromStdString(token));
    EXPECT_EQ(ended.status, 401);
    EXPECT_EQ(ended.json["error_code"], "session_expired");
    EXPECT_EQ(backend.get(u"/auth/user"_s, owner).status, 200) << "the owner's own goes on";
}

// Only an operator opens another user's session, never one of another operator, and never
// of an account that does not exist.
TEST_F(Impersonation, IsRefusedToMembersForOperatorsAndForUnknownUsers)
{
    const QString member = backend.memberOf(owner, u"rita@aurora.example"_s, u"finance"_s);
    const QString ownerId = backend.userId(owner);
    const Reply byMember = impersonate(ownerId, member);
    EXPECT_EQ(byMember.status, 403);
    EXPECT_FALSE(byMember.data().is_object() && byMember.data().contains("token"));
    EXPECT_EQ(impersonate(backend.userId(member), owner).status, 403) << "an owner is no operator";
    EXPECT_EQ(impersonate(u"1"_s, operatorToken).status, 403) << "an operator's account";
    EXPECT_EQ(impersonate(u"9999"_s, operatorToken).status, 404);
    EXPECT_EQ(backend
                  .json("POST", u"/admin/users/"_s + ownerId + u"/impersonate"_s,
                      Json { { "hours", 8 } }, operatorToken)
                  .status,
        422)
        << "it takes no body";
}

// What an operator signed in as the owner tries on the owner's credentials and the company's
// members; `{company}`, `{member}`, `{token}` and `{invitation}` are filled from the shop.
struct CredentialCase {
    const char *name;
    QByteArray method;
    const char *path;
    const char *body;
};

void PrintTo(const CredentialCase &c, std::ostream *out)
{
    *out << c.name;
}

class InsideAnImpersonation : public Impersonation,
                              public testing::WithParamInterface<CredentialCase> {
protected:
    void SetUp() override
    {
        Impersonation::SetUp();
        member = backend.memberOf(owner, u"rita@aurora.example"_s, u"sales"_s);
        const Reply token
            = backend.json("POST", u"/api-tokens"_s, Json { { "name", "Books export" } }, owner);
        ASSERT_EQ(token.status, 201) << token.bytes.toStdString();
        apiToken = QString::fromStdString(token.data()["token"]["id"].get<std::string>());
        const Reply started = impersonate(backend.userId(owner), operatorToken);
        ASSERT_EQ(started.status, 200) << started.bytes.toStdString();
        impersonation = QString::fromStdString(started.data()["token"].get<std::string>());
    }

    QString filled(const char *text)
    {
        return QString::fromUtf8(text)
            .replace(u"{company}"_s, backend.companyId(owner))
            .replace(u"{member}"_s, backend.userId(member))
            .replace(u"{token}"_s, apiToken);
    }

    Reply sendAs(const CredentialCase &c, const QString &token)
    {
        return backend.send(c.method, filled(c.path), filled(c.body).toUtf8(), token);
    }

    // What the cases could have changed, as the owner reads it.
    Json standing()
    {
        return Json { { "user", backend.get(u"/auth/user"_s, owner).data()["user"] },
            { "team",
                backend.get(u"/companies/"_s + backend.companyId(owner) + u"/team"_s, owner)
                    .data() },
            { "roles",
                backend.get(u"/companies/"_s + backend.companyId(owner) + u"/roles"_s, owner)
                    .data() },
            { "tokens", backend.get(u"/api-tokens"_s, owner).data() } };
    }

    QString member;
    QString apiToken;
    QString impersonation;
};

// The operator is refused, naming why, and nothing changes; the owner's own session may make the
// same change, so it is the impersonation that was refused.
TEST_P(InsideAnImpersonation, NoCredentialOrMemberChanges)
{
    const CredentialCase &c = GetParam();
    const Json before = standing();
    const Reply refused = sendAs(c, impersonation);
    EXPECT_EQ(refused.status, 403) << refused.bytes.toStdString();
    EXPECT_EQ(refused.json["error_code"], "impersonation");
    EXPECT_EQ(standing(), before);

    const Reply own = sendAs(c, owner);
    EXPECT_LT(own.status, 300) << own.bytes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Credentials, InsideAnImpersonation,
    testing::Values(CredentialCase { "ChangePassword", "POST", "/auth/change-password",
                        R"({"current_password":"secret-pass","new_password":"Known-pass-2027",)"
                        R"("new_password_confirmation":"Known-pass-2027"})" },
        CredentialCase { "ChangeLoginEmail", "PUT", "/auth/profile",
            R"({"name":"João Prado","email":"taken-over@example.com"})" },
        CredentialCase { "MakeApiToken", "POST", "/api-tokens", R"({"name":"Full access"})" },
        CredentialCase { "RevokeApiToken", "POST", "/api-tokens/{token}/revoke", "" },
        CredentialCase { "DeleteApiToken", "DELETE", "/api-tokens/{token}", "" },
        CredentialCase { "MakeAnAdminWithAKnownPassword", "POST",
            "/companies/{company}/team/create-with-user",
            R"({"name":"Helper","email":"helper@aurora.example","password":"Known-pass-2027",)"
            R"("role":"admin"})" },
        CredentialCase { "InviteAMember", "POST", "/companies/{company}/team",
            R"({"email":"new@aurora.example","role":"admin"})" },
        CredentialCase { "ChangeAMembersRole", "PUT", "/companies/{company}/team/{member}",
            R"({"role":"admin"})" },
        CredentialCase { "BlockAMember", "PATCH", "/companies/{company}/team/{member}/block", "" },
        CredentialCase { "RemoveAMember", "DELETE", "/companies/{company}/team/{member}", "" },
        CredentialCase { "MakeARole", "POST", "/companies/{company}/roles",
            R"({"name":"Everything","base_role":"admin"})" }),
    [](const testing::TestParamInfo<CredentialCase> &info) {
        return std::string(info.param.name);
    });

// A name is no credential: the operator may mend it, and the company's audit log shows the
// operator as who made the change, for the owner.
TEST_F(InsideAnImpersonation, AWriteIsTheOperatorsOnTheUsersBehalfInTheCompanysLog)
{
    const Reply client
        = backend.json("POST", u"/clients"_s, Json { { "name", "Ana Souza" } }, impersonation);
    ASSERT_EQ(client.status, 201) << client.bytes.toStdString();
    const Reply renamed = backend.json("PUT", u"/auth/profile"_s,
        Json { { "name", "João Prado" }, { "email", "joao@aurora.example" } }, impersonation);
    ASSERT_EQ(renamed.status, 200) << renamed.bytes.toStdString();

    const Json entries = backend.get(u"/audit-logs?event=created"_s, owner).data();
    ASSERT_FALSE(entries.empty());
    const Json made = entries[0];
    EXPECT_EQ(made["subject_type"], "Client");
    EXPECT_EQ(made["causer_id"], "1");
    EXPECT_EQ(made["on_behalf_of_id"], backend.userId(owner).toStdString());
    EXPECT_EQ(made["on_behalf_of_name"], "Tester");
    const Json account
        = backend.get(u"/audit-logs?subject_type=User&event=updated"_s, owner).data();
    ASSERT_EQ(account.size(), 1U);
    EXPECT_EQ(account[0]["causer_id"], "1");
    EXPECT_EQ(account[0]["properties"]["attributes"]["name"], "João Prado");
    // The owner's filter finds what was done in their name.
    const Json mine
        = backend.get(u"/audit-logs?causer_id="_s + backend.userId(owner), owner).data();
    EXPECT_TRUE(std::any_of(mine.begin(), mine.end(),
        [](const Json &entry) { return entry["subject_type"] == "Client"; }));
}

// The address the user signs in with is the user's own, in any case: the operator's profile
// change sent with it in capitals mends the name and leaves the address as it was.
TEST_F(InsideAnImpersonation, TheLoginAddressIsNeverRewrittenEvenInCapitals)
{
    const Reply renamed = backend.json("PUT", u"/auth/profile"_s,
        Json { { "name", "João Prado" }, { "email", "JOAO@AURORA.EXAMPLE" } }, impersonation);
    ASSERT_EQ(renamed.status, 200) << renamed.bytes.toStdString();
    const Json user = backend.get(u"/auth/user"_s, owner).data()["user"];
    EXPECT_EQ(user["email"], "joao@aurora.example");
    EXPECT_EQ(user["name"], "João Prado");
    EXPECT_EQ(backend
                  .json("POST", u"/auth/login"_s,
                      Json { { "email", "joao@aurora.example" }, { "password", "secret-pass" } })
                  .status,
        200);
}

// The member's calendar feed address is the key to the member's calendar: the operator sees that
// the feed is on and until when, never an address that opens it, and may not make one.
TEST_F(InsideAnImpersonation, TheCalendarFeedIsShownOnWithoutItsAddress)
{
    const Reply made = backend.send("POST", u"/calendar-feed"_s, {}, owner);
    ASSERT_EQ(made.status, 200) << made.bytes.toStdString();
    const std::string url = made.data()["url"].get<std::string>();
    const std::string key = url.substr(url.rfind('/') + 1);

    const Reply seen = backend.get(u"/calendar-feed"_s, impersonation);
    ASSERT_EQ(seen.status, 200) << seen.bytes.toStdString();
    EXPECT_EQ(seen.data()["active"], true);
    EXPECT_EQ(seen.data()["expires_at"], made.data()["expires_at"]);
    for (const char *link : { "url", "webcal_url" }) {
        EXPECT_EQ(seen.data()[link].get<std::string>().find(key), std::string::npos)
            << seen.bytes.toStdString();
        EXPECT_TRUE(seen.data()[link].get<std::string>().ends_with("/[token].ics"))
            << seen.bytes.toStdString();
    }
    EXPECT_EQ(backend.send("POST", u"/calendar-feed"_s, {}, impersonation).status, 403);
    EXPECT_EQ(backend.get(u"/calendar-feed"_s, owner).data()["url"], url);
}

// Stop ends the impersonation's session on the stand-in at once, not after its hour; the
// owner's own session goes on.
TEST_F(InsideAnImpersonation, StopEndsTheTokenAtOnce)
{
    ASSERT_EQ(backend.get(u"/auth/user"_s, impersonation).status, 200);
    const Reply stopped = backend.send("POST", u"/auth/logout"_s, {}, impersonation);
    EXPECT_EQ(stopped.status, 200) << stopped.bytes.toStdString();
    EXPECT_EQ(backend.get(u"/auth/user"_s, impersonation).status, 401);
    EXPECT_EQ(backend.get(u"/clients"_s, impersonation).status, 401);
    EXPECT_EQ(backend.get(u"/auth/user"_s, owner).status, 200);
}

// Each write allowed on the user's behalf is one the stand-in describes as such: a row renamed
// or taken away leaves no entry behind that allows nothing.
TEST_F(Impersonation, EveryWriteAllowedOnTheUsersBehalfIsADescribedOperation)
{
    const auto shape = [](QString path) {
        static const QRegularExpression kParameter(u"\\{[^}]+\\}|:[a-z_]+"_s);
        return path.replace(kParameter, u":"_s);
    };
    QSet<QString> described;
    const Json description = backend.get(u"/openapi.json"_s, {}).json;
    for (const auto &[path, item] : description["paths"].items()) {
        for (const auto &[method, operation] : item.items()) {
            if (operation.value("x-on-behalf", false))
                described.insert(QString::fromStdString(method).toUpper() + u' '
                    + shape(QString::fromStdString(path)));
        }
    }
    for (const backend::OnBehalfWrite &write : backend::writesOnUsersBehalf()) {
        const QString name
            = QString::fromLatin1(write.method) + u' ' + shape(QString::fromLatin1(write.pattern));
        EXPECT_TRUE(described.contains(name)) << name.toStdString();
    }
}

// What every write of the stand-in answers inside an impersonation, walked from its description:
// a write allowed on the user's behalf is not refused as such, and each one taken is in the
// company's trail as the operator's for the owner; every other write is refused (403
// "impersonation") and stores nothing. The owner's shop has a client, a job and a quote, so that
// a path naming one of them reaches a record.
class EveryWriteInsideAnImpersonation : public Impersonation {
protected:
    void SetUp() override
    {
        Impersonation::SetUp();
        records[u"clients"_s]
            = idOf(backend.json("POST", u"/clients"_s, Json { { "name", "Ana Souza" } }, owner));
        records[u"projects"_s] = idOf(backend.json("POST", u"/projects"_s,
            Json { { "title", "Souza kitchen" },
                { "client_id", records[u"clients"_s].toStdString() } },
            owner));
        records[u"quotes"_s] = idOf(backend.json("POST", u"/quotes"_s,
            Json { { "project_id", records[u"projects"_s].toStdString() } }, owner));
        const Reply started = impersonate(backend.userId(owner), operatorToken);
        ASSERT_EQ(started.status, 200) << started.bytes.toStdString();
        impersonation = QString::fromStdString(started.data()["token"].get<std::string>());
    }

    // The path of a described operation with its parameters filled: this shop's company and
    // records where the path names them, a plausible word elsewhere.
    QString concrete(const std::string &described, const Json &operation)
    {
        static const QHash<QString, QString> kWords
            = { { u"{token}"_s, u"0f0f0f"_s }, { u"{gateway}"_s, u"stripe"_s },
                  { u"{section}"_s, u"calendar"_s }, { u"{name}"_s, u"kanban-card"_s },
                  { u"{version}"_s, u"1.0.0"_s }, { u"{collection}"_s, u"notes"_s },
                  { u"{action}"_s, u"sync"_s }, { u"{key}"_s, u"pk_test"_s } };
        QStringList segments = QString::fromStdString(described).split(u'/', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < segments.size(); ++i) {
            QString &segment = segments[i];
            if (!segment.startsWith(u'{'))
                continue;
            const QString above = i > 0 ? segments.at(i - 1) : QString();
            const Json choices = choicesOf(operation, segment);
            if (!choices.empty())
                segment = QString::fromStdString(choices[0].get<std::string>());
            else if (above == u"companies")
                segment = backend.companyId(owner);
            else if (records.contains(above))
                segment = records.value(above);
            else
                segment = kWords.value(segment, u"999999"_s);
        }
        return u"/"_s + segments.join(u'/');
    }

    // The words a parameter of the operation takes, when it lists them.
    static Json choicesOf(const Json &operation, const QString &segment)
    {
        for (const Json &parameter : operation.value("parameters", Json::array())) {
            if (u'{' + QString::fromStdString(parameter["name"].get<std::string>()) + u'}'
                == segment)
                return parameter["schema"].value("enum", Json::array());
        }
        return Json::array();
    }

    // The number of entries of the owner's company's trail made by the operator for the owner.
    int entriesOnBehalf()
    {
        int count = 0;
        for (int page = 1;; ++page) {
            const Json entries
                = backend.get(u"/audit-logs?page="_s + QString::number(page), owner).data();
            for (const Json &entry : entries) {
                if (entry["causer_id"] == "1"
                    && entry["on_behalf_of_id"] == backend.userId(owner).toStdString())
                    ++count;
            }
            if (entries.size() < 30)
                return count;
        }
    }

    QHash<QString, QString> records;
    QString impersonation;
};

TEST_F(EveryWriteInsideAnImpersonation, IsRefusedUnlessItsRowAllowsItAndRecordedAsTheOperators)
{
    const Json description = backend.get(u"/openapi.json"_s, {}).json;
    // Whatever the stand-in commits from another connection changes the database's version.
    backendtest::StandInDatabase database(backend.dataFolder());
    struct Walked {
        std::string name;
        QString path;
        QByteArray method;
    };
    std::vector<Walked> allowed;
    std::vector<std::string> faults;
    int refused = 0;
    for (const auto &[path, item] : description["paths"].items()) {
        for (const auto &[method, operation] : item.items()) {
            // A read that mints something a public route redeems counts as a write.
            if (operation["security"].empty()
                || (method == "get" && !operation.contains("x-on-behalf")))
                continue;
            const std::string name = method + ' ' + path;
            if (!operation.contains("x-on-behalf")) {
                faults.push_back(name + ": the description says nothing of an impersonation");
                continue;
            }
            const Walked walked { name, concrete(path, operation),
                QByteArray::fromStdString(method).toUpper() };
            if (operation["x-on-behalf"].get<bool>()) {
                // The impersonation's own end is walked last, by StopEndsTheTokenAtOnce.
                if (path != "/auth/logout")
                    allowed.push_back(walked);
                continue;
            }
            ++refused;
            const std::int64_t version = database.dataVersion();
            const Reply reply = backend.send(walked.method, walked.path, "{}", impersonation);
            if (reply.status != 403
                || reply.json.value("error_code", std::string()) != "impersonation")
                faults.push_back(name + ": not refused, " + std::to_string(reply.status) + ' '
                    + reply.bytes.left(160).toStdString());
            else if (database.dataVersion() != version)
                faults.push_back(name + ": refused, but something was stored");
        }
    }
    int taken = 0;
    for (const Walked &walked : allowed) {
        // Never a deletion, nor a path that names a credential, a link or a setting.
        static const QRegularExpression kNever(
            u"password|token|secret|webhook|feed|consent|connect|gateway|smtp|settings|"
            "preferences|deletion|link|share|portal|send"_s);
        if (walked.method == "DELETE" || kNever.match(walked.path).hasMatch())
            faults.push_back(walked.name + ": allowed on the user's behalf");
        const int before = entriesOnBehalf();
        const Effects sent = effectsIn(backend.dataFolder());
        const Reply reply = backend.send(walked.method, walked.path, "{}", impersonation);
        if (!effectsIn(backend.dataFolder()).reachOutsideAsBefore(sent))
            faults.push_back(walked.name + ": sent something out of the company");
        if (reply.status == 403 && reply.json.value("error_code", std::string()) == "impersonation")
            faults.push_back(walked.name + ": refused, though its row allows it");
        if (reply.status >= 300)
            continue;
        ++taken;
        if (entriesOnBehalf() == before)
            faults.push_back(walked.name + ": taken, and not in the trail as the operator's");
    }
    std::cout << "inside an impersonation: " << refused << " writes refused, " << allowed.size()
              << " allowed, " << taken << " of them taken\n";
    EXPECT_GT(refused, 0);
    EXPECT_GT(taken, 0);
    for (const std::string &fault : faults)
        ADD_FAILURE() << fault;
}

// An allowed write whose effect would leave the company: what the operator sends and what the
// user's own session then finds.
struct EffectCase {
    const char *name;
    QByteArray method;
    // `{project}`, `{order}`, `{quote}` and `{company}` are the case's own records.
    const char *path;
    const char *body;
    // Whether the operator's write is taken, with what it sends out held back; else refused.
    bool taken;
    // What the write makes: the notices the operator's gives, what the user's own sends out.
    Effects effects;
};

void PrintTo(const EffectCase &c, std::ostream *out)
{
    *out << c.name;
}

// Ana's shop: its stages mail the client, ask for a review or tell the team once a job enters
// them; a job of Ana Souza's has an order placed from its accepted quote, and a second job a
// quote whose acceptance takes it into a stage that mails her.
class WriteEffectsInsideAnImpersonation : public Impersonation,
                                          public testing::WithParamInterface<EffectCase> {
protected:
    void SetUp() override
    {
        Impersonation::SetUp();
        stageActions("layout",
            Json::array({ Json { { "type", "notify_client" }, { "enabled", true },
                { "subject", "Your layout is ready" }, { "message", "Come and see it." } } }));
        stageActions("template",
            Json::array({ Json {
                { "type", "request_review" }, { "enabled", true }, { "delay_hours", 2 } } }));
        stageActions("production",
            Json::array({ Json { { "type", "notify_team" }, { "enabled", true },
                { "roles", Json::array({ "owner" }) }, { "message", "Cutting starts." } } }));
        client = idOf(backend.json("POST", u"/clients"_s,
            Json { { "name", "Ana Souza" }, { "email", "ana@souza.example" } }, owner));
        project = newJob("Souza kitchen");
        const QString quote = newQuote(project);
        const Reply accepted = backend.json(
            "POST", u"/quotes/"_s + quote + u"/mark-accepted"_s, Json::object(), owner);
        ASSERT_EQ(accepted.status, 200) << accepted.bytes.toStdString();
        order = idOf(backend.json("POST", u"/orders/from-quote/"_s + quote,
            Json { { "payment_terms", "net_30" }, { "deposit_required", false } }, owner));
        stageActions("approved",
            Json::array({ Json { { "type", "notify_client" }, { "enabled", true },
                { "subject", "Your kitchen is approved" }, { "message", "We start soon." } } }));
        const QString pantry = newJob("Souza pantry");
        openQuote = newQuote(pantry);
        // An accepted quote takes a quoted job on.
        ASSERT_EQ(backend
                      .json("PATCH", u"/projects/"_s + pantry + u"/stage"_s,
                          Json { { "stage", "quoted" } }, owner)
                      .status,
            200);
        const Reply started = impersonate(backend.userId(owner), operatorToken);
        ASSERT_EQ(started.status, 200) << started.bytes.toStdString();
        impersonation = QString::fromStdString(started.data()["token"].get<std::string>());
    }

    QString newJob(const char *title)
    {
        return idOf(backend.json("POST", u"/projects"_s,
            Json { { "title", title }, { "client_id", client.toStdString() } }, owner));
    }

    QString newQuote(const QString &job)
    {
        return idOf(backend.json("POST", u"/quotes"_s,
            Json { { "project_id", job.toStdString() }, { "currency", "BRL" }, { "status", "sent" },
                { "line_items",
                    Json::array({ Json { { "name", "Base B60" }, { "qty", 3 },
                        { "unit_price", 412.35 }, { "total", 1237.05 } } }) },
                { "subtotal", 1237.05 }, { "total", 1237.05 } },
            owner));
    }

    void stageActions(const char *slug, const Json &actions)
    {
        for (const Json &stage : backend.get(u"/kanban-stages"_s, owner).data()) {
            if (stage["slug"] != slug)
                continue;
            const Reply saved = backend.json("PATCH",
                u"/kanban-stages/"_s + QString::fromStdString(stage["id"].get<std::string>()),
                Json { { "auto_actions", actions } }, owner);
            ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
            return;
        }
        FAIL() << "no stage " << slug;
    }

    Reply sendAs(const EffectCase &c, const QString &token)
    {
        const auto filled = [this](const char *text) {
            return QString::fromUtf8(text)
                .replace(u"{project}"_s, project)
                .replace(u"{order}"_s, order)
                .replace(u"{quote}"_s, openQuote)
                .replace(u"{company}"_s, backend.companyId(owner));
        };
        return backend.send(c.method, filled(c.path), filled(c.body).toUtf8(), token);
    }

    QString client;
    QString project;
    QString order;
    QString openQuote;
    QString impersonation;
};

// Inside the impersonation a write that would mail a client or a supplier, plan a review
// request or mint a consent state is refused and leaves nothing, and the user's own session makes
// the same write and its effect; a write whose event moves the job is taken without the move that
// would mail, which is told with it; a notice to the team is the operator's, on the user's behalf.
TEST_P(WriteEffectsInsideAnImpersonation, NothingLeavesTheCompanyOnTheUsersBehalf)
{
    const EffectCase &c = GetParam();
    const Effects before = effectsIn(backend.dataFolder());
    const QByteArray project = backend.get(u"/projects/"_s + this->project, owner).bytes;
    const Reply operators = sendAs(c, impersonation);
    const Effects afterOperator = effectsIn(backend.dataFolder());
    EXPECT_TRUE(afterOperator.reachOutsideAsBefore(before))
        << testing::PrintToString(before) << " became " << testing::PrintToString(afterOperator);
    EXPECT_EQ(afterOperator.notices, before.notices + c.effects.notices);
    if (c.taken) {
        ASSERT_EQ(operators.status, 200) << operators.bytes.toStdString();
        const Json entries = backend.get(u"/audit-logs"_s, owner).data();
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries[0]["causer_id"], "1") << entries[0].dump();
        EXPECT_EQ(entries[0]["on_behalf_of_id"], backend.userId(owner).toStdString());
        if (c.effects.notices == 0) {
            const Json refused = operators.json.value("stage_moves_refused", Json::array());
            ASSERT_EQ(refused.size(), 1U) << operators.bytes.toStdString();
            EXPECT_EQ(refused[0]["error_code"], "impersonation");
        }
        return;
    }
    EXPECT_EQ(operators.status, 403) << operators.bytes.toStdString();
    EXPECT_EQ(operators.json.value("error_code", std::string()), "impersonation");
    EXPECT_EQ(backend.get(u"/projects/"_s + this->project, owner).bytes, project)
        << "the refused write kept nothing";
    const Reply own = sendAs(c, owner);
    EXPECT_LT(own.status, 300) << own.bytes.toStdString();
    const Effects afterUser = effectsIn(backend.dataFolder());
    EXPECT_EQ(afterUser.mails, afterOperator.mails + c.effects.mails);
    EXPECT_EQ(afterUser.outboxFiles, afterOperator.outboxFiles + c.effects.outboxFiles);
    EXPECT_EQ(afterUser.publicRows, afterOperator.publicRows + c.effects.publicRows);
}

INSTANTIATE_TEST_SUITE_P(Effects, WriteEffectsInsideAnImpersonation,
    testing::Values(EffectCase { "AStageThatMailsTheClient", "PATCH", "/projects/{project}/stage",
                        R"({"stage":"layout"})", false, { .mails = 1, .outboxFiles = 1 } },
        EffectCase { "AStageThatAsksTheClientForAReview", "PATCH", "/projects/{project}/stage",
            R"({"stage":"template"})", false, { .publicRows = 1 } },
        EffectCase { "CompletingTheJob", "PUT", "/projects/{project}/stage",
            R"({"stage":"completed"})", false, { .publicRows = 1 } },
        EffectCase { "PlacingTheOrderWithTheMaker", "PATCH", "/orders/{order}/fulfillment",
            R"({"order_status":"ordered","supplier_email":"pedidos@fabrica.example"})", false,
            { .mails = 1, .outboxFiles = 1 } },
        EffectCase {
            "ConnectingQuickBooks", "GET", "/quickbooks/auth-url", "", false, { .publicRows = 1 } },
        EffectCase {
            "ConnectingCompanyCam", "GET", "/companycam/auth-url", "", false, { .publicRows = 1 } },
        EffectCase { "ConnectingGoogleCalendar", "GET", "/google-calendar/auth-url", "", false,
            { .publicRows = 1 } },
        EffectCase { "AnAcceptanceWhoseMoveMailsTheClient", "POST", "/quotes/{quote}/mark-accepted",
            "{}", true, {} },
        EffectCase { "AStageThatTellsTheTeam", "PATCH", "/projects/{project}/stage",
            R"({"stage":"production"})", true, { .notices = 1 } }),
    [](const testing::TestParamInfo<EffectCase> &info) { return std::string(info.param.name); });

} // namespace impersonationtest
