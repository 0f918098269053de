/*
 * Drives registration, sign-in, sign-out, profile, settings and password reset over HTTP and
 * checks the statuses and JSON that come back. Tests of the first fixture each get a backend of
 * their own, so they can register the same address without meeting one another's data. The tokens
 * returned by registering or logging in are passed to later requests to show which sessions are
 * still alive. The table of refused registrations shares one backend across its rows instead.
 */
#include "backend_process.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

class Accounts : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so accounts, sessions and the log
    // start afresh every time.
    BackendProcess backend;
};

TEST_F(Accounts, RegistrationSignsInAndTheTokenReadsTheUser)
{
    const QString token = backend.registerUser(u"ann@example.com"_s);
    EXPECT_GE(token.size(), 64);
    const Reply user = backend.get(u"/auth/user"_s, token);
    ASSERT_EQ(user.status, 200);
    EXPECT_EQ(user.data()["user"]["email"], "ann@example.com");
    // A user who has just registered belongs to no company yet, and the member is present as null.
    EXPECT_TRUE(user.data()["user"]["company"].is_null());
    EXPECT_EQ(user.data()["needs_user_type"], false);
    // Stays true until settings are saved; ProfileUserTypeAndSettingsAreKept shows it turning
    // false.
    EXPECT_EQ(user.data()["needs_settings_confirmation"], true);
}

TEST_F(Accounts, LoginChecksThePassword)
{
    backend.registerUser(u"ann@example.com"_s, u"right-pass"_s);
    const Reply good = backend.json("POST", u"/auth/login"_s,
        Json { { "email", "ANN@example.com" }, { "password", "right-pass" },
            { "platform", "windows" } });
    ASSERT_EQ(good.status, 200);
    const QString token = QString::fromStdString(good.data()["token"].get<std::string>());
    EXPECT_EQ(backend.get(u"/auth/user"_s, token).status, 200);

    // A wrong password for a known address and a good password for an unknown one must get the
    // same status and message, so the answer does not reveal which addresses have accounts.
    for (const auto &[email, password] : { std::pair { "ann@example.com", "wrong-pass" },
             std::pair { "nobody@example.com", "right-pass" } }) {
        const Reply bad = backend.json(
            "POST", u"/auth/login"_s, Json { { "email", email }, { "password", password } });
        EXPECT_EQ(bad.status, 401) << email;
        EXPECT_EQ(bad.json["success"], false);
        EXPECT_EQ(bad.json["message"], "Invalid email or password.");
        EXPECT_FALSE(bad.json.contains("data"));
    }
}

// Two sessions of one user are needed here: the first comes from registering, the second from
// logging in.
TEST_F(Accounts, LogoutEndsOnlyThatSession)
{
    const QString first = backend.registerUser(u"ann@example.com"_s, u"right-pass"_s);
    const Reply login = backend.json("POST", u"/auth/login"_s,
        Json { { "email", "ann@example.com" }, { "password", "right-pass" } });
    const QString second = QString::fromStdString(login.data()["token"].get<std::string>());

    EXPECT_EQ(backend.send("POST", u"/auth/logout"_s, {}, first).status, 200);
    EXPECT_EQ(backend.get(u"/auth/user"_s, first).status, 401);
    // Signing out needs a live session itself, so repeating it with the ended token is refused and
    // not quietly accepted.
    EXPECT_EQ(backend.send("POST", u"/auth/logout"_s, {}, first).status, 401);
    EXPECT_EQ(backend.get(u"/auth/user"_s, second).status, 200);
}

TEST_F(Accounts, RequestsWithoutAValidTokenAre401)
{
    backend.registerUser(u"ann@example.com"_s);
    // Covers an empty token, a text of the wrong form, and one of 64 characters, a length a real
    // token may have, which must fail because no session has it.
    for (const QString &token : { QString(), u"not-a-token"_s, QString(64, u'a') }) {
        const Reply reply = backend.get(u"/auth/user"_s, token);
        EXPECT_EQ(reply.status, 401) << token.toStdString();
        EXPECT_EQ(reply.json["error_code"], "unauthenticated");
        EXPECT_EQ(backend.get(u"/clients"_s, token).status, 401);
    }
}

// The account's own paths ask for the session before they read the body: without one, a body
// of the wrong shape answers 401 as a good one does, and tells nothing of the shape.
TEST_F(Accounts, AnAccountsOwnPathAsksForTheSessionBeforeItLooksAtTheBody)
{
    const QString token = backend.registerUser(u"ann@example.com"_s);
    // Each body is wrong for its path, so the status tells which check ran first: 401 means the
    // session was asked for, 422 that the body was looked at.
    const struct {
        const char *method;
        const char *path;
        const char *body;
    } writes[] = {
        { "POST", "/auth/change-password", R"({"current_password":5})" },
        { "POST", "/auth/logout", R"({"everywhere":true})" },
        { "PUT", "/auth/settings", R"({"currency":true})" },
        { "PUT", "/auth/profile", R"({"name":[]})" },
        { "PUT", "/auth/user-type", R"({"user_type":"king"})" },
        { "POST", "/auth/request-deletion", R"({"reason":"x"})" },
        { "POST", "/auth/cancel-deletion", R"({"reason":"x"})" },
        { "POST", "/email/send-verification", R"({"to":"x"})" },
    };
    // The refused calls come before the signed-in one for the same path. None of these bodies is
    // accepted, so the logout row does not end the session and the token still serves the rows
    // after it.
    for (const auto &write : writes) {
        const QString path = QString::fromUtf8(write.path);
        for (const QString &caller : { QString(), u"not-a-token"_s }) {
            const Reply refused = backend.send(write.method, path, write.body, caller);
            EXPECT_EQ(refused.status, 401) << write.path << " " << refused.bytes.toStdString();
        }
        // Signed in, the same body is looked at and refused for its shape.
        EXPECT_EQ(backend.send(write.method, path, write.body, token).status, 422) << write.path;
    }
}

TEST_F(Accounts, ProfileUserTypeAndSettingsAreKept)
{
    const QString token = backend.registerUser(u"ann@example.com"_s);
    const Reply profile = backend.json("PUT", u"/auth/profile"_s,
        Json { { "name", "Ann Oak" }, { "email", "ann@example.com" }, { "phone", "555" } }, token);
    ASSERT_EQ(profile.status, 200);
    EXPECT_EQ(profile.data()["user"]["name"], "Ann Oak");
    EXPECT_EQ(profile.data()["user"]["phone"], "555");

    const Reply type = backend.json(
        "PUT", u"/auth/user-type"_s, Json { { "user_type", "professional" } }, token);
    EXPECT_EQ(type.data()["user"]["user_type"], "professional");
    // An unknown user type is refused as a fault in the body, with 422.
    EXPECT_EQ(
        backend.json("PUT", u"/auth/user-type"_s, Json { { "user_type", "wizard" } }, token).status,
        422);

    const Reply saved = backend.json("PUT", u"/auth/settings"_s,
        Json { { "timezone", "Europe/Lisbon" }, { "currency", "EUR" } }, token);
    ASSERT_EQ(saved.status, 200);
    // Read back with a second request, so the check rests on what was stored and not on the answer
    // to the save.
    const Reply read = backend.get(u"/auth/settings"_s, token);
    EXPECT_EQ(read.data()["settings"]["timezone"], "Europe/Lisbon");
    // Saving the settings counts as confirming them, which clears the flag that registration left
    // set.
    EXPECT_EQ(backend.get(u"/auth/user"_s, token).data()["needs_settings_confirmation"], false);
}

TEST_F(Accounts, PasswordResetUsesTheLoggedTokenAndEndsOldSessions)
{
    const QString old = backend.registerUser(u"ann@example.com"_s, u"first-pass"_s);
    ASSERT_EQ(
        backend.json("POST", u"/auth/forgot-password"_s, Json { { "email", "ann@example.com" } })
            .status,
        200);
    // Unknown e-mails get the same answer.
    EXPECT_EQ(
        backend.json("POST", u"/auth/forgot-password"_s, Json { { "email", "x@example.com" } })
            .status,
        200);
    // The reset token is taken from the backend's log, as no mail is read here. The expression
    // accepts exactly 64 small hexadecimal digits after the address, and captured(1) is the token
    // alone. Only one reset was asked for Ann, so the first match is the right one.
    const auto match = QRegularExpression(u"reset token for ann@example.com: ([0-9a-f]{64})"_s)
                           .match(QString::fromUtf8(backend.log()));
    ASSERT_TRUE(match.hasMatch());

    // Sends the same new password each time, so the token is the one thing that differs between
    // calls.
    const auto reset = [&](const std::string &token) {
        return backend.json("POST", u"/auth/reset-password"_s,
            Json { { "email", "ann@example.com" }, { "token", token },
                { "password", "second-pass" }, { "password_confirmation", "second-pass" } });
    };
    // The wrong token is tried before the real one, which shows that a failed attempt does not use
    // up the token that was sent.
    EXPECT_EQ(reset(std::string(64, '0')).status, 422);
    ASSERT_EQ(reset(match.captured(1).toStdString()).status, 200);
    EXPECT_EQ(reset(match.captured(1).toStdString()).status, 422) << "a token works once";

    // The session opened with the first password must not survive the reset.
    EXPECT_EQ(backend.get(u"/auth/user"_s, old).status, 401);
    EXPECT_EQ(backend
                  .json("POST", u"/auth/login"_s,
                      Json { { "email", "ann@example.com" }, { "password", "second-pass" } })
                  .status,
        200);
    // Checked last, when registration, reset and login have all handled the passwords, so the log
    // covers each of those steps.
    EXPECT_FALSE(backend.log().contains("second-pass"));
    EXPECT_FALSE(backend.log().contains("first-pass"));
}

// One refused registration: the raw body to send and the status it must get. The body is kept as
// text because some rows are not valid registration objects, or not valid JSON at all.
struct RegistrationCase {
    const char *name;
    const char *body;
    int status;
    const char *field; // the member of `errors` that must name the fault; empty for none
};

class RegistrationRefused : public testing::TestWithParam<RegistrationCase> {
protected:
    static void SetUpTestSuite()
    {
        // One process serves all the rows, which saves a start for each. That works because every
        // row is refused and so leaves no account behind for the next. The address registered here
        // is the one the emailTaken row runs into.
        shared = new BackendProcess();
        shared->registerUser(u"taken@example.com"_s);
    }
    static void TearDownTestSuite() { delete shared; }
    static inline BackendProcess *shared = nullptr;
};

TEST_P(RegistrationRefused, WithAnErrorEnvelope)
{
    const RegistrationCase &c = GetParam();
    const Reply reply = shared->send("POST", u"/auth/register"_s, c.body);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    // Stops the test if the answer is not an object, since the lookups by key below need one.
    ASSERT_TRUE(reply.json.is_object());
    EXPECT_EQ(reply.json["success"], false);
    EXPECT_TRUE(reply.json["message"].is_string());
    EXPECT_TRUE(reply.json["error_code"].is_string());
    EXPECT_TRUE(reply.json["errors"].is_object());
    // Looks at the first character, so a row without a field must give an empty string and not a
    // null pointer.
    if (*c.field) {
        EXPECT_TRUE(reply.json["errors"].contains(c.field)) << reply.bytes.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Backend, RegistrationRefused,
    testing::Values(RegistrationCase { "malformedJson", R"({"name":"A",)", 400, "" },
        RegistrationCase { "bodyIsAnArray", R"([1,2])", 422, "body" },
        RegistrationCase { "nameMissing",
            R"({"email":"a@example.com","password":"secret-pass","password_confirmation":"secret-pass"})",
            422, "name" },
        RegistrationCase { "nameNotText",
            R"({"name":7,"email":"a@example.com","password":"secret-pass","password_confirmation":"secret-pass"})",
            422, "name" },
        RegistrationCase { "emailNotAnAddress",
            R"({"name":"A","email":"nope","password":"secret-pass","password_confirmation":"secret-pass"})",
            422, "email" },
        RegistrationCase { "emailTaken",
            R"({"name":"A","email":"Taken@example.com","password":"secret-pass","password_confirmation":"secret-pass"})",
            422, "email" },
        RegistrationCase { "passwordTooShort",
            R"({"name":"A","email":"a@example.com","password":"short","password_confirmation":"short"})",
            422, "password" },
        RegistrationCase { "confirmationDiffers",
            R"({"name":"A","email":"a@example.com","password":"secret-pass","password_confirmation":"other-pass"})",
            422, "password" },
        RegistrationCase { "userTypeUnknown",
            R"({"name":"A","email":"a@example.com","user_type":"wizard","password":"secret-pass","password_confirmation":"secret-pass"})",
            422, "user_type" },
        RegistrationCase { "localeNotText",
            R"({"name":"A","email":"a@example.com","locale":["en"],"password":"secret-pass","password_confirmation":"secret-pass"})",
            422, "locale" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
