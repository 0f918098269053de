/*
 * Runs the repositories over a real API client whose server gives scripted replies, then checks
 * what is left in the credential store and in the token manager. A session lives in both places,
 * so sign-in, token change and logout have to keep them in step. A reply must be scripted before
 * the call that needs it. The store's key names appear here as literals, so renaming one in the
 * repository breaks these tests.
 */
#include "data/repositories/identity/auth_repository.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/network/token_invalidation_manager.h"
#include "core/utils/json/json_failures.h"
#include "core/utils/locale_detector.h"
#include "data/datasources/identity/email_verification_datasource.h"
#include "data/repositories/identity/email_verification_repository.h"
#include "src/core/network/network_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

class StoredSession : public nettest::SharedClientTest {
protected:
    // Gives no value when the key is absent, which is how the tests tell a removed entry from one
    // that is still there.
    std::optional<QString> stored(const QString &key)
    {
        return awaitTask(context.credentials->read(key));
    }
    void store(const QString &key, const QString &value)
    {
        awaitTask(context.credentials->write(key, value));
    }

    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    std::shared_ptr<LocaleDetector> detector = container.read(localeDetectorProvider);
    // The callback reads `detector` when the data source asks for settings, not while the fixture
    // is built. `api` and `detector` come before `repository` so that they exist first and are
    // destroyed after it.
    AuthRepository repository { std::make_shared<AuthDataSource>(
                                    api, [this] { return detector->detectAllSettingsAsync(); }),
        context.credentials, context.tokens };
};

TEST_F(StoredSession, ASignInStoresItsSessionAndDropsAnInterruptedImpersonation)
{
    // Both keys are filled beforehand, so their absence after the login shows that they were
    // removed and not merely never written.
    store(u"impersonation_admin_token"_s, u"operator"_s);
    store(u"impersonation_user_name"_s, u"Uma"_s);
    server.script("POST", u"/api/v1/auth/login"_s,
        ScriptedReply::json(200,
            Json::parse(
                R"({"user":{"id":"7","name":"Ann","email":"a@b.c"},"token":"new-token"})")));
    awaitTask(repository.login(u"a@b.c"_s, u"pass"_s));
    EXPECT_EQ(stored(u"auth_token"_s), u"new-token"_s);
    EXPECT_EQ(stored(u"user_id"_s), u"7"_s);
    EXPECT_FALSE(stored(u"impersonation_admin_token"_s));
    EXPECT_FALSE(stored(u"impersonation_user_name"_s));
    // The token manager has to hold the new session too, not just the store.
    EXPECT_EQ(context.tokens->currentToken(), u"new-token"_s);
    EXPECT_EQ(context.tokens->currentUserId(), u"7"_s);
}

TEST_F(StoredSession, ARefusedSignInStoresNothing)
{
    store(u"auth_token"_s, u"old"_s);
    server.script("POST", u"/api/v1/auth/login"_s, ScriptedReply::json(401, Json::object()));
    // The refusal reaches the caller as an exception, and the token stored earlier stays as it
    // was.
    EXPECT_THROW(awaitTask(repository.login(u"a@b.c"_s, u"pass"_s)), AppException);
    EXPECT_EQ(stored(u"auth_token"_s), u"old"_s);
}

TEST_F(StoredSession, ATokenSavedWithoutItsUserForgetsTheOldUserId)
{
    store(u"user_id"_s, u"7"_s);
    // With no user id passed, the old "7" must go from both the store and the token manager, or
    // the new token would be paired with another user. The token alone is enough for
    // `isAuthenticated`.
    awaitTask(repository.saveToken(u"other"_s));
    EXPECT_EQ(stored(u"auth_token"_s), u"other"_s);
    EXPECT_FALSE(stored(u"user_id"_s));
    EXPECT_TRUE(awaitTask(repository.isAuthenticated()));
    EXPECT_EQ(context.tokens->currentToken(), u"other"_s);
    EXPECT_FALSE(context.tokens->currentUserId());
}

// The user the backend gave last is kept beside the token, with the company, role and pending
// steps the next start opens with while the backend does not answer; a new token forgets it.
TEST_F(StoredSession, KeepsTheSessionsUserBesideItsTokenUntilTheTokenChanges)
{
    server.script("POST", u"/api/v1/auth/login"_s,
        ScriptedReply::json(
            200, Json::parse(R"({"user":{"id":"7","name":"Ann","email":"a@b.c"},"token":"tok"})")));
    awaitTask(repository.login(u"a@b.c"_s, u"pass"_s));
    // The login reply's user is kept straight away, before any request for the current user.
    std::optional<AuthUserStatus> kept = awaitTask(repository.readKeptUser());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->user.name, u"Ann"_s);

    // The adjacent raw strings join into one JSON text. The company with its role sits inside
    // `user`, while the pending settings step sits beside it under `data`; both have to survive
    // being stored and read back.
    server.script("GET", u"/api/v1/auth/user"_s,
        ScriptedReply::json(200,
            Json::parse(R"({"success":true,"data":{"user":{"id":"7","name":"Ann Lee",)"
                        R"("email":"a@b.c","company":{"id":"3","name":"Oak & Co",)"
                        R"("user_role":"member","user_permissions":{"projects.view":true}}},)"
                        R"("needs_settings_confirmation":true}})")));
    const AuthUserStatus loaded = awaitTask(repository.getCurrentUser());
    kept = awaitTask(repository.readKeptUser());
    ASSERT_TRUE(kept);
    // Comparing the whole user catches a field lost on the way through the store, besides the ones
    // checked one by one below.
    EXPECT_EQ(kept->user, loaded.user);
    EXPECT_EQ(kept->user.company->userRole, u"member"_s);
    EXPECT_TRUE(kept->needsSettingsConfirmation);

    awaitTask(repository.saveToken(u"other"_s));
    EXPECT_FALSE(awaitTask(repository.readKeptUser()));
    // Nothing new is scripted here, so this relies on the earlier reply being served again. It
    // fills the kept user once more, which gives `clearStoredSession` something to remove.
    awaitTask(repository.getCurrentUser());
    ASSERT_TRUE(awaitTask(repository.readKeptUser()));
    awaitTask(repository.clearStoredSession());
    EXPECT_FALSE(stored(u"auth_user"_s));
}

TEST_F(StoredSession, AnUnreadableKeptUserIsNone)
{
    // Two kinds of bad content: JSON that is cut short, then valid JSON whose `user` is a string
    // instead of an object. Either must read as no user instead of throwing, since a start without
    // the backend depends on this value.
    store(u"auth_user"_s, u"{\"user\":"_s);
    EXPECT_FALSE(awaitTask(repository.readKeptUser()));
    store(u"auth_user"_s, u"{\"user\":\"Ann\"}"_s);
    EXPECT_FALSE(awaitTask(repository.readKeptUser()));
}

struct ImpersonationReadCase {
    const char *name;
    // No value means the key is not written at all.
    std::optional<QString> adminToken;
    std::optional<QString> userName;
    std::optional<ImpersonationSession> expected;
};

class StoredImpersonation : public StoredSession,
                            public testing::WithParamInterface<ImpersonationReadCase> { };

// The token decides whether there is a session. The name is optional: "op" without a name still
// gives a session, with a null string as its name.
TEST_P(StoredImpersonation, IsReadOnlyWithAnOperatorToken)
{
    const ImpersonationReadCase &c = GetParam();
    if (c.adminToken)
        store(u"impersonation_admin_token"_s, *c.adminToken);
    if (c.userName)
        store(u"impersonation_user_name"_s, *c.userName);
    EXPECT_EQ(awaitTask(repository.readImpersonationSession()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, StoredImpersonation,
    testing::Values(ImpersonationReadCase { "none", {}, {}, {} },
        ImpersonationReadCase { "emptyToken", u""_s, u"Uma"_s, {} },
        ImpersonationReadCase {
            "noName", u"op"_s, {}, ImpersonationSession { u"op"_s, QString() } },
        ImpersonationReadCase {
            "both", u"op"_s, u"Uma"_s, ImpersonationSession { u"op"_s, u"Uma"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StoredSession, LogoutWithTheBackendUnreachableStillForgetsTheSession)
{
    // Every key is filled first, so that a key which logout skips shows up below.
    for (const char *key :
        { "auth_token", "user_id", "impersonation_admin_token", "impersonation_user_name" })
        store(QString::fromLatin1(key), u"x"_s);
    context.tokens->setToken(u"x"_s, u"7"_s);
    // The connection is dropped without an answer. `logout` must swallow that failure, since an
    // exception from the next line would fail the test, and it must still clear both the store and
    // the token manager.
    server.script("POST", u"/api/v1/auth/logout"_s, ScriptedReply::drop());
    awaitTask(repository.logout());
    for (const char *key :
        { "auth_token", "user_id", "impersonation_admin_token", "impersonation_user_name" })
        EXPECT_FALSE(stored(QString::fromLatin1(key))) << key;
    EXPECT_FALSE(context.tokens->currentToken());
}

TEST_F(StoredSession, ADeletionDateIsRequired)
{
    server.script("POST", u"/api/v1/auth/request-deletion"_s,
        ScriptedReply::json(
            200, Json::parse(R"({"data":{"deletion_scheduled_at":"2027-01-30T10:00:00Z"}})")));
    // The first ten characters of the ISO text are the date, here 2027-01-30; the time and offset
    // are not compared.
    EXPECT_EQ(awaitTask(repository.requestAccountDeletion()).toIso8601().left(10), u"2027-01-30"_s);
    // Scripting the same path again sets the reply for the second call. A successful status with
    // no date inside `data` has to throw, so the caller never gets a made-up date.
    server.script("POST", u"/api/v1/auth/request-deletion"_s,
        ScriptedReply::json(200, Json::parse(R"({"data":{}})")));
    EXPECT_THROW(awaitTask(repository.requestAccountDeletion()), JsonReadError);
}

TEST_F(StoredSession, VerificationRepliesAreReadWhole)
{
    EmailVerificationRepository verification(std::make_shared<EmailVerificationDatasource>(api));
    server.script("GET", u"/api/v1/email/verification-status"_s,
        ScriptedReply::json(200, Json::parse(R"({"success":true,"email":"a@b.c"})")));
    // The reply has no verified flag, and a missing flag reads as not verified.
    EXPECT_EQ(awaitTask(verification.getStatus()),
        (EmailVerificationStatus { .email = u"a@b.c"_s, .emailVerified = false }));
    server.script("POST", u"/api/v1/email/send-verification"_s,
        ScriptedReply::json(200, Json::parse(R"({"already_verified":true})")));
    EXPECT_TRUE(awaitTask(verification.sendVerificationEmail()).alreadyVerified);
    // The request just sent carries an empty JSON object as its body, not an empty body.
    EXPECT_EQ(server.requests().last().json(), Json::object());
    server.script("GET", u"/api/v1/email/refresh"_s, ScriptedReply::json(500, Json::object()));
    // A server error surfaces as `http::Failure` instead of being read as a status.
    EXPECT_THROW(awaitTask(verification.refresh()), http::Failure);
}

} // namespace
