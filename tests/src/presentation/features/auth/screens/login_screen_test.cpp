#include "presentation/common/sign_in/login_screen.h"
#include "presentation/common/widgets/sign_in/social_sign_in_button.h"

#include "auth_screen_fixture.h"

#include "core/config/env_config.h"
#include "core/network/token_invalidation_manager.h"
#include "core/services/social_auth_service.h"
#include "core/services/social_auth_service_provider.h"
#include "core/utils/app_info.h"
#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "src/core/utils/captured_log.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/inline_message.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

using authtest::Json;

class LoginScreenTest : public authtest::AuthScreenTest {
protected:
    // Clears the field before typing, so a second attempt in the same test replaces the first text
    // instead of adding to it.
    void type(const char *field, const QString &text)
    {
        QLineEdit *edit = find<ui::TextField>(field)->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // Returns once the button is clicked, not once the answer is there: the caller has to wait for
    // a notice, a location or a state. The click waits for the button, which need not be enabled
    // as soon as the page opens.
    void signIn(const QString &email, const QString &password)
    {
        type("loginEmail", email);
        type("loginPassword", password);
        clickWhenEnabled("signInButton");
    }

    /// A user of the backend stand-in with the password "correct horse".
    void registerUser()
    {
        // The call yields the HTTP status; anything below 300 counts as registered.
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
    }
};

// One form as typed and the error expected under each field. An empty error is checked as well:
// that field must then show none.
struct LoginCase {
    const char *name;
    QString email;
    QString password;
    QString emailError;
    QString passwordError;
};

class LoginForm : public LoginScreenTest, public testing::WithParamInterface<LoginCase> { };

// Submitted from the password field, which submits also while the session is still starting.
TEST_P(LoginForm, RefusesAnIncompleteFormWithoutSendingIt)
{
    open(u"/auth/login"_s);
    type("loginEmail", GetParam().email);
    type("loginPassword", GetParam().password);
    QTest::keyClick(find<ui::TextField>("loginPassword")->lineEdit(), Qt::Key_Return);
    // The result of this wait is not used on purpose of the checks below: when it runs out, they
    // report which of the two fields differs and how.
    testsupport::waitUntil([this] {
        return find<ui::TextField>("loginEmail")->errorText() == GetParam().emailError
            && find<ui::TextField>("loginPassword")->errorText() == GetParam().passwordError;
    });
    EXPECT_EQ(find<ui::TextField>("loginEmail")->errorText(), GetParam().emailError);
    EXPECT_EQ(find<ui::TextField>("loginPassword")->errorText(), GetParam().passwordError);
    // The refusal has to come from the form itself, before any request is made.
    EXPECT_EQ(requestsFor(u"/auth/login"_s), 0);
    EXPECT_EQ(location(), u"/auth/login"_s);
}

// An address without an at sign but with a password gets the email error alone, and a missing
// password leaves a valid address without an error.
INSTANTIATE_TEST_SUITE_P(Validation, LoginForm,
    testing::Values(LoginCase { "bothEmpty", {}, {}, u"Please enter your email"_s,
                        u"Please enter your password"_s },
        LoginCase { "emailWithoutAtSign", u"ana.shop.com"_s, u"secret"_s,
            u"Please enter a valid email"_s, {} },
        LoginCase {
            "passwordMissing", u"ana@shop.com"_s, {}, {}, u"Please enter your password"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LoginScreenTest, AWrongPasswordIsToldAndTheRightOneLeadsToTheAskedPage)
{
    ASSERT_TRUE(useBackend());
    registerUser();
    // Capturing starts before the page opens, so the log covers the failed attempt as well as the
    // successful one.
    const CapturedLog log("default");
    open(u"/auth/login?redirect=%2Fprojects"_s);

    // The spaces around the address are typed in both attempts; the second one succeeds, so they
    // do not count as part of the address.
    signIn(u"  ana@shop.com "_s, u"wrong horse"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    // The refused attempt must keep the redirect in the location, because the next attempt takes
    // its target from there: %2Fprojects leads to /projects.
    EXPECT_EQ(location(), u"/auth/login?redirect=%2Fprojects"_s);
    EXPECT_TRUE(find<ui::Button>("signInButton")->isEnabled());

    signIn(u"  ana@shop.com "_s, u"correct horse"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/projects"_s; }))
        << location().toStdString();
    EXPECT_EQ(container.read(authProvider).status, AuthStatus::authenticated);
    // The developer's log names no one.
    EXPECT_FALSE(log.lines().join(u'\n').contains(u"ana@shop.com"_s))
        << log.lines().join(u'\n').toStdString();
}

TEST_F(LoginScreenTest, ARedirectToTheSignUpPageIsIgnored)
{
    ASSERT_TRUE(useBackend());
    registerUser();
    // The redirect decodes to /auth/register. Following it would take a user who has just signed
    // in to the sign-up page.
    open(u"/auth/login?redirect=%2Fauth%2Fregister"_s);
    signIn(u"ana@shop.com"_s, u"correct horse"_s);
    // A new user has no company yet: the home is the company set-up.
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/company/setup"_s; }))
        << location().toStdString();
}

// A token the backend ended from elsewhere brings the login page back with the reason, which
// stays until the next sign-in starts.
TEST_F(LoginScreenTest, ASessionEndedElsewhereIsExplainedUntilTheNextSignInStarts)
{
    ASSERT_TRUE(useBackend());
    registerUser();
    open(u"/auth/login"_s);
    signIn(u"ana@shop.com"_s, u"correct horse"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/company/setup"_s; }))
        << location().toStdString();

    const std::optional<QString> token
        = container.read(tokenInvalidationManagerProvider)->currentToken();
    ASSERT_TRUE(token.has_value());
    // The token is ended by a request of the test's own, past the application's session, which
    // therefore still believes it is signed in.
    sendToBackend("POST", u"/auth/logout"_s, Json::object(), *token);
    moveClockPastItsTimers(6000); // past the moment after a sign-in in which refusals are ignored
    // This read is the first to carry the ended token after the pause, and its refusal is what
    // gives the session its logout reason.
    testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return container.read(authProvider).logoutReason == LogoutReason::sessionReplaced;
    }));

    open(u"/auth/login"_s);
    // A guarded pointer, because the page may delete the notice when the next sign-in starts. The
    // last wait accepts both outcomes, deleted or hidden.
    QPointer<ui::InlineMessage> notice = find<ui::InlineMessage>("sessionReplacedNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->kind(), ui::InlineMessage::Kind::Error);
    // Title and explanation are one message, parted by a line break.
    EXPECT_EQ(notice->message(),
        u"Session ended\nYour session was ended because your account was accessed on another "
        u"device. Please sign in again to continue."_s);
    renderAtWidths(u"auth-login-session-ended"_s);

    signIn(u"ana@shop.com"_s, u"correct horse"_s);
    // Checked without waiting: the reason goes when the sign-in starts, not when it succeeds.
    EXPECT_FALSE(container.read(authProvider).logoutReason.has_value());
    EXPECT_TRUE(testsupport::waitUntil([notice] { return !notice || !notice->isVisible(); }));
}

struct BrowserCase {
    const char *name;
    const char *callbackQuery; // what the browser brings back, "{state}" for this run's state
    QString notice;
};

// The login page with a browser of the test's own: it only notes the addresses it is given.
class LoginThroughBrowser : public LoginScreenTest {
protected:
    // The service is given this test's registry, so opening an address ends up at the launcher
    // below. The constructor's body runs after the members are built, so both exist when their
    // addresses are taken.
    LoginThroughBrowser()
    {
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(
            socialAuthServiceProvider, std::make_shared<SocialAuthService>(&registry));
    }

    QList<QUrl> opened;
    // No browser starts: the address is kept for the test and true is returned to the caller.
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return true;
    } };
    plugins::Registry registry;
};

class BrowserSignInFromLogin : public LoginThroughBrowser,
                               public testing::WithParamInterface<BrowserCase> { };

// A Google sign-in the browser refuses or cannot start is told on the page, which stays, and
// nobody is signed in.
TEST_P(BrowserSignInFromLogin, ARefusalIsToldAndNobodyIsSignedIn)
{
    const BrowserCase &c = GetParam();
    open(u"/auth/login"_s);
    clickWhenEnabled("googleSignInButton");
    ASSERT_TRUE(testsupport::waitUntil([this] { return !opened.isEmpty(); }));
    // The address for the browser carries the way back, percent-encoded, in redirect_to. It has to
    // be fully decoded before it can be read as an address with a query of its own.
    const QUrl back(
        QUrlQuery(opened.constLast()).queryItemValue(u"redirect_to"_s, QUrl::FullyDecoded));
    // The state belongs to this one sign-in, so it is read from the address and cannot be written
    // into the cases.
    const QString state = QUrlQuery(back).queryItemValue(u"state"_s);
    QUrl callback = back;
    // The whole query is replaced: the first case becomes the state of this run followed by
    // error=Access%20denied, which the page shows as "Access denied".
    callback.setQuery(QString::fromLatin1(c.callbackQuery).replace(u"{state}"_s, state));
    QNetworkAccessManager browser;
    // The caller owns the reply. Declared after the manager, it is destroyed before it.
    const std::unique_ptr<QNetworkReply> reply(browser.get(QNetworkRequest(callback)));
    ASSERT_TRUE(testsupport::waitUntil([&] { return reply->isFinished(); }));
    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(), c.notice);
    EXPECT_EQ(location(), u"/auth/login"_s);
    EXPECT_NE(container.read(authProvider).status, AuthStatus::authenticated);
    EXPECT_TRUE(find<ui::Button>("signInButton")->isEnabled());
}

// The second case brings back the right state but neither a token nor an error, so the page falls
// back on its general text.
INSTANTIATE_TEST_SUITE_P(Google, BrowserSignInFromLogin,
    testing::Values(BrowserCase { "refusedInTheBrowser", "state={state}&error=Access%20denied",
                        u"Access denied"_s },
        BrowserCase { "noTokenBack", "state={state}", u"Authentication failed"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Against the stand-in, which holds no Google keys, the browser is sent straight back and the
// page says why in the user's language, at once, instead of waiting for a sign-in.
TEST_F(LoginThroughBrowser, TheStandInSaysGoogleIsNotSetUp)
{
    ASSERT_TRUE(useBackend());
    // The program reaches the stand-in at the origin it was started with.
    EnvConfig::useApiOrigin(QUrl(backend->baseUrl()).adjusted(QUrl::RemovePath).toString());
    // The origin is shared by the whole process. The guard resets it also when a fatal check
    // leaves the test early, so later tests do not inherit it.
    const auto builtIn = qScopeGuard([] { EnvConfig::useApiOrigin(QString()); });
    open(u"/auth/login"_s);
    clickWhenEnabled("googleSignInButton");
    ASSERT_TRUE(testsupport::waitUntil([this] { return !opened.isEmpty(); }));
    QNetworkAccessManager browser;
    QNetworkRequest request(opened.constLast());
    // The notice is compared word for word in English, so the request names its language as a
    // browser would.
    request.setRawHeader("Accept-Language", "en-US,en;q=0.9");
    const std::unique_ptr<QNetworkReply> reply(browser.get(request));
    ASSERT_TRUE(testsupport::waitUntil([&] { return reply->isFinished(); }));
    // After redirects the reply's address is the last one reached, which shows where the browser
    // was sent.
    EXPECT_EQ(reply->url().path(), u"/callback"_s) << "the browser came back to the listener";
    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(),
        u"Signing in with Google is not set up on this server. Sign in with your email and "
        u"password."_s);
    EXPECT_EQ(location(), u"/auth/login"_s);
    EXPECT_NE(container.read(authProvider).status, AuthStatus::authenticated);
    EXPECT_TRUE(find<ui::Button>("signInButton")->isEnabled());
}

TEST_F(LoginScreenTest, TheRecoveryDialogSendsOnlyATypedAddress)
{
    ASSERT_TRUE(useBackend());
    registerUser();
    open(u"/auth/login"_s);
    QTest::mouseClick(find<ui::Button>("forgotPasswordButton"), Qt::LeftButton);
    auto *dialog = find<ui::Dialog>("recoverPasswordDialog");
    // The dialog has to be on screen before it is drawn and clicked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    renderAtWidths(u"auth-recover-password"_s, dialog);

    QTest::mouseClick(find<ui::Button>("recoverPasswordSend"), Qt::LeftButton);
    // Without an address nothing is sent and the dialog stays: a bounded wait, long enough for
    // the backend stand-in to answer a request.
    EXPECT_TRUE(testsupport::holdsFor(
        [dialog] { return dialog->isVisible(); }, std::chrono::milliseconds(100)));

    // The address is typed with a leading space, which must not keep it from being sent.
    QTest::keyClicks(find<ui::TextField>("recoverPasswordEmail")->lineEdit(), u" ana@shop.com"_s);
    QTest::mouseClick(find<ui::Button>("recoverPasswordSend"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(), u"Recovery email sent! Check your inbox."_s);
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return backend->log().contains(u"password reset token for"_s); }));
}

TEST_F(LoginScreenTest, ShowsTheCatalogueTextsOfTheWindowLanguage)
{
    open(u"/auth/login"_s, QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return find<ui::Button>("signInButton")->isEnabled(); }));
    EXPECT_EQ(find<ui::Button>("signInButton")->text(), u"Entrar"_s);
    EXPECT_EQ(find<ui::TextField>("loginPassword")->label(), u"Senha"_s);
    // isHidden() tells whether the button itself was hidden, whereas isVisible() would also be
    // false because of a parent that is not shown.
    EXPECT_TRUE(find<SocialSignInButton>("appleSignInButton")->isHidden());
    EXPECT_EQ(
        find<SocialSignInButton>("googleSignInButton")->shownText(), u"Continuar com Google"_s);
}

TEST_F(LoginScreenTest, TheVersionLineNamesTheBuild)
{
    // The override has to come before the page opens, since the line is built from it: version
    // 2.4.1 and build 87 give "v2.4.1 (87)".
    container.overrideWithValue(appInfoProvider,
        std::make_shared<AppInfo>(AppInfo { .version = u"2.4.1"_s, .buildNumber = u"87"_s }));
    open(u"/auth/login"_s);
    auto *version = find<QLabel>("appVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(version->isVisible());
    EXPECT_EQ(version->text(), u"v2.4.1 (87)"_s);
}

} // namespace
