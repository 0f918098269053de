/*
 * Tests when sessions end and when repeated failed sign-ins are slowed, without waiting in real
 * time. The backend reads its time from a file that setNow() rewrites, so a test moves the clock
 * and then sends a request to see the effect. Minutes are counted from the start of the test, not
 * from the previous call. A successful request counts as use of the session and so moves its idle
 * limit.
 */
#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace sessionlimitstest {

// A stand-in whose time is the clock file's: sessions end after an hour unused and three
// hours after their sign-in.
class SessionClock : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock is set before Ann registers, so her session starts at minute 0 and the sums in
        // the tests hold.
        setNow(0);
        ann = backend.registerUser(u"ann@example.com"_s);
    }

    // Moves the stand-in's time to `minutes` after the start.
    void setNow(int minutes)
    {
        // Writes an absolute time: setNow(109) gives 10:49:00 UTC, as kStart is 09:00.
        clockFolder.write(
            u"now"_s, kStart.addSecs(qint64(minutes) * 60).toString(Qt::ISODate).toUtf8() + '\n');
    }

    int userStatus(const QString &token) { return backend.get(u"/auth/user"_s, token).status; }

    Reply login(const char *email, const char *password)
    {
        return backend.json(
            "POST", u"/auth/login"_s, Json { { "email", email }, { "password", password } });
    }

    const QDateTime kStart = QDateTime(QDate(2026, 6, 1), QTime(9, 0), QTimeZone::utc());
    // Declared before backend, whose initialiser takes the file's path from it; members are built
    // in the order they are declared.
    testsupport::TemporaryDataFolder clockFolder;
    BackendProcess backend { QString(),
        QStringList { u"--clock-file"_s, clockFolder.filePath(u"now"_s), u"--session-idle-hours"_s,
            u"1"_s, u"--session-lifetime-hours"_s, u"3"_s } };
    QString ann;
};

TEST_F(SessionClock, ASessionEndsAfterAnHourUnusedAndThreeHoursAfterItsSignIn)
{
    setNow(50);
    EXPECT_EQ(userStatus(ann), 200) << "used within the hour";
    // 59 minutes after the use at minute 50, and that use is what kept the session alive past its
    // first hour.
    setNow(109);
    EXPECT_EQ(userStatus(ann), 200) << "an hour after its last use is still within";
    // 62 minutes after the last use but only 171 after the sign-in, so it is the idle limit that
    // ends it and not the three hours.
    setNow(171);
    const Reply idle = backend.get(u"/auth/user"_s, ann);
    EXPECT_EQ(idle.status, 401);
    EXPECT_EQ(idle.json["error_code"], "session_expired");
    setNow(172);
    EXPECT_EQ(userStatus(ann), 401) << "an ended session stays ended";

    const QString fresh = QString::fromStdString(
        login("ann@example.com", "secret-pass").data()["token"].get<std::string>());
    // The new session starts at minute 172. The gaps are 48, 50 and 50 minutes, so it never stands
    // unused for an hour.
    for (const int minutes : { 220, 270, 320 }) {
        setNow(minutes);
        EXPECT_EQ(userStatus(fresh), 200) << minutes;
    }
    // 33 minutes after the last use but 181 after the sign-in, which leaves the three-hour limit
    // as the only cause.
    setNow(353);
    EXPECT_EQ(userStatus(fresh), 401) << "past three hours from its sign-in, used or not";
}

TEST_F(SessionClock, SignOutAndAPasswordChangeEndSessions)
{
    const QString other = QString::fromStdString(
        login("ann@example.com", "secret-pass").data()["token"].get<std::string>());
    const Reply changed = backend.json("POST", u"/auth/change-password"_s,
        Json { { "current_password", "secret-pass" }, { "new_password", "another-pass" },
            { "new_password_confirmation", "another-pass" } },
        ann);
    ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    EXPECT_EQ(userStatus(other), 401);
    EXPECT_EQ(userStatus(ann), 200) << "the session that changed it goes on";
    EXPECT_EQ(backend.send("POST", u"/auth/logout"_s, {}, ann).status, 200);
    EXPECT_EQ(userStatus(ann), 401);
}

// Past five failures, an account's sign-ins wait (and the right password with them); an address
// without an account is slowed alike, so the refusal tells nothing of which addresses exist.
TEST_F(SessionClock, FailedSignInsAreSlowedPerAccountAlikeForUnknownAddresses)
{
    // The two addresses make ten failures together, below the twenty at which the limit across
    // accounts is tested.
    for (const char *email : { "ann@example.com", "nobody@example.com" }) {
        SCOPED_TRACE(email);
        for (int attempt = 0; attempt < 5; ++attempt)
            EXPECT_EQ(login(email, "wrong-guess").status, 401);
        const Reply slowed = login(email, "secret-pass");
        EXPECT_EQ(slowed.status, 429);
        EXPECT_EQ(slowed.json["error_code"], "too_many_attempts");
        EXPECT_EQ(slowed.json["retry_after"], 1);
    }
    setNow(1);
    EXPECT_EQ(login("ann@example.com", "secret-pass").status, 200) << "after the wait";
    EXPECT_EQ(login("ann@example.com", "wrong-guess").status, 401) << "the count starts anew";
}

TEST_F(SessionClock, FailedSignInsAreSlowedPerAddressAcrossAccounts)
{
    // Each guess names a different address, so no account comes near its own limit of five. Ann
    // has no failures at all, and her refusal below comes from the caller's total of twenty.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::string email = "guess" + std::to_string(attempt) + "@example.com";
        EXPECT_EQ(login(email.c_str(), "wrong-guess").status, 401);
    }
    EXPECT_EQ(login("ann@example.com", "secret-pass").status, 429);
    setNow(1);
    EXPECT_EQ(login("ann@example.com", "secret-pass").status, 200);
}

} // namespace sessionlimitstest
