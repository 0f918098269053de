#include "back_office_fixture.h"

#include <QDir>

#include <sqlite3.h>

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

} // namespace impersonationtest
