/*
 * Follows an e-mail address from unverified to verified and back, using the links the backend
 * writes to its log in place of a mailbox. A test registers a user, asks for a link or relies on
 * the one sent at sign-up, picks it out of the log and opens it without a session. The status
 * paths, which do need a session, then tell whether the address counts as verified.
 */
#include "backend_process.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

class EmailVerification : public testing::Test {
protected:
    // The path of the last verification link written to the log for `email`.
    QString loggedLink(const QString &email)
    {
        // The address is escaped because its dots would otherwise match any character. The group
        // leaves out /api/v1, so the result has the same form as the other paths given to
        // backend.get(), and \S+ ends the link at the first white space.
        const auto pattern = QRegularExpression(u"verification link for "_s
            + QRegularExpression::escape(email) + u": /api/v1(/email/verify\\?\\S+)"_s);
        QString last;
        auto matches = pattern.globalMatch(QString::fromUtf8(backend.log()));
        // Signing up logs one link and send-verification another, so the last match is the newest.
        // With no match the result is an empty string, which callers check where it matters.
        while (matches.hasNext())
            last = matches.next().captured(1);
        return last;
    }

    BackendProcess backend;
};

TEST_F(EmailVerification, TheLoggedLinkVerifiesTheAddressOnce)
{
    const QString token = backend.registerUser(u"ann@example.com"_s);
    const Reply before = backend.get(u"/email/verification-status"_s, token);
    ASSERT_EQ(before.status, 200);
    EXPECT_EQ(before.json["email"], "ann@example.com");
    EXPECT_EQ(before.json["email_verified"], false);

    // Sent before the link is opened, so already_verified is false here; the same request at the
    // end of the test must answer true.
    const Reply sent = backend.send("POST", u"/email/send-verification"_s, "{}", token);
    ASSERT_EQ(sent.status, 200);
    EXPECT_EQ(sent.json["already_verified"], false);
    const QString link = loggedLink(u"ann@example.com"_s);
    ASSERT_FALSE(link.isEmpty());

    // Opened with an empty token: the link alone is enough, as it may be opened where nobody is
    // signed in.
    EXPECT_EQ(backend.get(link, QString()).status, 200);
    EXPECT_EQ(backend.get(link, QString()).status, 422) << "a link works once";
    const Reply after = backend.get(u"/email/refresh"_s, token);
    EXPECT_EQ(after.json["email_verified"], true);
    EXPECT_TRUE(after.json["email_verified_at"].is_string());
    EXPECT_TRUE(
        backend.get(u"/auth/user"_s, token).data()["user"]["email_verified_at"].is_string());
    EXPECT_EQ(
        backend.send("POST", u"/email/send-verification"_s, "{}", token).json["already_verified"],
        true);
}

// No call to send-verification is made here, so the link found in the log can only come from
// registering.
TEST_F(EmailVerification, SigningUpSendsTheFirstLink)
{
    const QString token = backend.registerUser(u"ann@example.com"_s);
    const QString link = loggedLink(u"ann@example.com"_s);
    ASSERT_FALSE(link.isEmpty()) << "the verification page tells a new user a link was sent";
    EXPECT_EQ(backend.get(link, QString()).status, 200);
    EXPECT_EQ(backend.get(u"/email/verification-status"_s, token).json["email_verified"], true);
}

TEST_F(EmailVerification, ALinkVerifiesOnlyItsOwnUser)
{
    const QString ann = backend.registerUser(u"ann@example.com"_s);
    const QString bob = backend.registerUser(u"bob@example.com"_s);
    backend.send("POST", u"/email/send-verification"_s, "{}", ann);
    backend.send("POST", u"/email/send-verification"_s, "{}", bob);
    const QString annLink = loggedLink(u"ann@example.com"_s);
    const QString bobLink = loggedLink(u"bob@example.com"_s);
    // Takes all that follows token=, which relies on the token being the last item of the link.
    // For /email/verify?user=2&token=ab this gives ab, and the next line gives 2 by cutting at the
    // ampersand.
    const QString annToken = annLink.section(u"token="_s, 1);
    const QString bobUser = bobLink.section(u"user="_s, 1).section(u'&', 0, 0);

    // Tries Bob's id with Ann's real token, Bob's id with a made-up token, an id that is no
    // number, and a link with no query at all. Each must be refused with 422, and Bob must stay
    // unverified.
    for (const QString &forged : { u"/email/verify?user=%1&token=%2"_s.arg(bobUser, annToken),
             u"/email/verify?user=%1&token=%2"_s.arg(bobUser, QString(64, u'0')),
             u"/email/verify?user=x&token=%1"_s.arg(annToken), u"/email/verify"_s }) {
        EXPECT_EQ(backend.get(forged, QString()).status, 422) << forged.toStdString();
    }
    EXPECT_EQ(backend.get(u"/email/verification-status"_s, bob).json["email_verified"], false);
}

TEST_F(EmailVerification, ANewAddressMustBeVerifiedAgain)
{
    const QString token = backend.registerUser(u"ann@example.com"_s);
    backend.send("POST", u"/email/send-verification"_s, "{}", token);
    // The address has to be verified first, or the checks below would say nothing about keeping or
    // losing that state.
    ASSERT_EQ(backend.get(loggedLink(u"ann@example.com"_s), QString()).status, 200);

    const auto saveProfile = [&](const char *email) {
        return backend.json(
            "PUT", u"/auth/profile"_s, Json { { "name", "Ann" }, { "email", email } }, token);
    };
    // Changes only the letter case, so it counts as the same address.
    ASSERT_EQ(saveProfile("ANN@example.com").status, 200);
    EXPECT_EQ(backend.get(u"/email/verification-status"_s, token).json["email_verified"], true)
        << "the same address in other letters stays verified";
    // The domain differs, .org in place of .com, so this is a new address and the verified state
    // is lost.
    ASSERT_EQ(saveProfile("ann@example.org").status, 200);
    EXPECT_EQ(backend.get(u"/email/verification-status"_s, token).json["email_verified"], false);
}

TEST_F(EmailVerification, ALinkSentToTheOldAddressDoesNotVerifyTheNewOne)
{
    const QString token = backend.registerUser(u"ann@example.com"_s);
    backend.send("POST", u"/email/send-verification"_s, "{}", token);
    const QString oldLink = loggedLink(u"ann@example.com"_s);
    ASSERT_EQ(backend
                  .json("PUT", u"/auth/profile"_s,
                      Json { { "name", "Ann" }, { "email", "ann@example.org" } }, token)
                  .status,
        200);
    // The link is unused but was made for the address the user has since left. Accepting it would
    // mark the new address as verified without proof that the user can read its mail.
    EXPECT_EQ(backend.get(oldLink, QString()).status, 422);
    EXPECT_EQ(backend.get(u"/email/verification-status"_s, token).json["email_verified"], false);
    // The new address was sent a link of its own.
    const QString newLink = loggedLink(u"ann@example.org"_s);
    ASSERT_FALSE(newLink.isEmpty());
    EXPECT_EQ(backend.get(newLink, QString()).status, 200);
    EXPECT_EQ(backend.get(u"/email/verification-status"_s, token).json["email_verified"], true);
}

TEST_F(EmailVerification, NeedsASession)
{
    // Uses a token that belongs to no session; the links themselves are the part of this flow that
    // works without one.
    for (const auto &[method, path] :
        { std::pair { "GET", "/email/verification-status" }, std::pair { "GET", "/email/refresh" },
            std::pair { "POST", "/email/send-verification" } })
        EXPECT_EQ(backend.send(method, QString::fromLatin1(path), {}, u"not-a-token"_s).status, 401)
            << path;
}

} // namespace
