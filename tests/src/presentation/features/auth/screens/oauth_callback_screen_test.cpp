/*
 * Opens the page that a sign-in link leads to and checks which links it refuses and what an
 * accepted one changes. The refused links share one parameterised test, which compares the
 * message, the location and the session's state and searches the server's recorded requests for
 * the link's token. The accepted link starts an impersonation: an operator is signed in from a
 * stored token, the session switches to the member, and a counter in the provider registry shows
 * that user-scoped state was reloaded.
 */
#include "core/storage/secure_storage_service.h"
#include "presentation/features/auth/screens/oauth_callback_screen.h"

#include "auth_screen_fixture.h"

#include "core/utils/provider_cache.h"
#include "core/utils/provider_registry.h"
#include "secure_storage/secure_storage.h"

#include "ui/buttons/button.h"

using namespace Qt::StringLiterals;

namespace {

// A link and the exact text its refusal shows.
struct CallbackCase {
    const char *name;
    QString location;
    QString errorText;
};

using OAuthCallbackPage = authtest::AuthScreenTest;

class OAuthCallback : public authtest::AuthScreenTest,
                      public testing::WithParamInterface<CallbackCase> { };

// None of these links may sign anybody in: the token never reaches the backend and the page
// explains why.
TEST_P(OAuthCallback, RefusesWithAClearMessage)
{
    open(GetParam().location);
    auto *text = find<QLabel>("callbackErrorText");
    ASSERT_TRUE(testsupport::waitUntil([text] { return text->isVisible(); }));
    EXPECT_EQ(text->text(), GetParam().errorText);
    // The token must never be sent: a bounded wait, long enough for a request to reach the server.
    EXPECT_TRUE(testsupport::holdsFor(
        [this] {
            // Looks for the link's token in every request recorded so far, and is asked again
            // until the time is up.
            return std::none_of(server.requests().begin(), server.requests().end(),
                [](const testsupport::RecordedRequest &request) {
                    return request.header("Authorization").contains("abc");
                });
        },
        std::chrono::milliseconds(50)));
    // Repeats the search one request at a time, so that a failure names the path that carried the
    // token.
    for (const testsupport::RecordedRequest &request : server.requests())
        EXPECT_FALSE(request.header("Authorization").contains("abc")) << request.path.toStdString();
    EXPECT_NE(container.read(authProvider).status, AuthStatus::authenticated);
    // The link goes through QUrl so that both sides are compared in the same written form.
    EXPECT_EQ(location(), QUrl(GetParam().location).toString());
}

// In the first case the link holds an error and a token: the error wins and the token is not used.
INSTANTIATE_TEST_SUITE_P(Links, OAuthCallback,
    testing::Values(CallbackCase { "errorFromTheProvider",
                        u"/auth/callback?error=Access%20denied&token=abc"_s, u"Access denied"_s },
        CallbackCase { "noToken", u"/auth/callback"_s, u"No authentication token received"_s },
        CallbackCase {
            "emptyToken", u"/auth/callback?token="_s, u"No authentication token received"_s },
        CallbackCase { "tokenNobodyAskedFor", u"/auth/callback?token=abc&redirect=%2Fprojects"_s,
            u"This sign-in link was not requested from this app. Start the sign-in here and try "
            u"again."_s },
        CallbackCase { "impersonationWithoutOperator", u"/auth/callback?token=abc&impersonate=1"_s,
            u"Acting as another user can only be started by a signed-in operator."_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OAuthCallbackPage, TryAgainLeadsToTheLoginPage)
{
    open(u"/auth/callback"_s);
    auto *tryAgain = find<ui::Button>("callbackTryAgain");
    ASSERT_TRUE(testsupport::waitUntil([tryAgain] { return tryAgain->isVisible(); }));
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    EXPECT_EQ(location(), u"/auth/login"_s);
}

TEST_F(OAuthCallbackPage, AnImpersonationReloadsEveryUserScopedHolder)
{
    // A name of the reset list that no holder of the application has taken yet.
    QString held;
    for (const QString &name : userScopedProviderNames()) {
        if (held.isEmpty() && !ProviderRegistry::contains(name))
            held = name;
    }
    ASSERT_FALSE(held.isEmpty());
    int reloads = 0;
    // The callback refers to a local counter, so it has to be taken out of the registry before the
    // test ends.
    ProviderRegistry::add(held, [&reloads](state::Container &) { ++reloads; });
    connectTo(server.url(u"/api/v1"_s).toString());
    // The operator's token is stored before the session is read, so the session starts signed in
    // without a login.
    testsupport::awaitTask(
        container.read(secureStorageServiceProvider)->write(u"auth_token"_s, u"op"_s));
    Json operatorUser = authtest::userJson(true);
    operatorUser["is_admin"] = true;
    Json member = authtest::userJson(true);
    member["id"] = "8";
    member["name"] = "Uma";
    // Replies for the same path are used in order: the first read of the user gets the operator,
    // the next one, made for the link's token, the member.
    server.script("GET", u"/api/v1/auth/user"_s,
        testsupport::ScriptedReply::json(200, authtest::envelope({ { "user", operatorUser } })));
    server.script("GET", u"/api/v1/auth/user"_s,
        testsupport::ScriptedReply::json(200, authtest::envelope({ { "user", member } })));
    server.script("GET", u"/api/v1/auth/settings"_s,
        testsupport::ScriptedReply::json(
            200, authtest::envelope({ { "settings", Json::object() } })));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return container.read(authProvider).status == AuthStatus::authenticated; }));
    // The operator's own start must not count as a reload, so that the 1 below belongs to the
    // impersonation alone.
    ASSERT_EQ(reloads, 0);

    open(u"/auth/callback?token=member-token&impersonate=1"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/dashboard"_s; }))
        << location().toStdString();
    EXPECT_TRUE(container.read(authProvider).isImpersonating);
    EXPECT_EQ(reloads, 1);
    ProviderRegistry::remove(held);
}

} // namespace
