#include "presentation/common/sign_in/login_screen.h"
#include "presentation/common/widgets/sign_in/social_sign_in_button.h"

#include "auth_screen_fixture.h"

#include "core/utils/app_info.h"
#include "src/core/utils/captured_log.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/text_field.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using authtest::Json;

class LoginScreenTest : public authtest::AuthScreenTest {
protected:
    void type(const char *field, const QString &text)
    {
        QLineEdit *edit = find<ui::TextField>(field)->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    void signIn(const QString &email, const QString &password)
    {
        type("loginEmail", email);
        type("loginPassword", password);
        clickWhenEnabled("signInButton");
    }

    /// A user of the backend stand-in with the password "correct horse".
    void registerUser()
    {
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
    }
};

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
    testsupport::waitUntil([this] {
        return find<ui::TextField>("loginEmail")->errorText() == GetParam().emailError
            && find<ui::TextField>("loginPassword")->errorText() == GetParam().passwordError;
    });
    EXPECT_EQ(find<ui::TextField>("loginEmail")->errorText(), GetParam().emailError);
    EXPECT_EQ(find<ui::TextField>("loginPassword")->errorText(), GetParam().passwordError);
    EXPECT_EQ(requestsFor(u"/auth/login"_s), 0);
    EXPECT_EQ(location(), u"/auth/login"_s);
}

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
    const CapturedLog log("default");
    open(u"/auth/login?redirect=%2Fprojects"_s);

    signIn(u"  ana@shop.com "_s, u"wrong horse"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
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
    open(u"/auth/login?redirect=%2Fauth%2Fregister"_s);
    signIn(u"ana@shop.com"_s, u"correct horse"_s);
    // A new user has no company yet: the home is the company set-up.
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/company/setup"_s; }))
        << location().toStdString();
}

TEST_F(LoginScreenTest, TheRecoveryDialogSendsOnlyATypedAddress)
{
    ASSERT_TRUE(useBackend());
    registerUser();
    open(u"/auth/login"_s);
    QTest::mouseClick(find<ui::Button>("forgotPasswordButton"), Qt::LeftButton);
    auto *dialog = find<ui::Dialog>("recoverPasswordDialog");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

    QTest::mouseClick(find<ui::Button>("recoverPasswordSend"), Qt::LeftButton);
    // Without an address nothing is sent and the dialog stays: a bounded wait, long enough for
    // the backend stand-in to answer a request.
    EXPECT_TRUE(testsupport::holdsFor(
        [dialog] { return dialog->isVisible(); }, std::chrono::milliseconds(100)));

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
    EXPECT_TRUE(find<SocialSignInButton>("appleSignInButton")->isHidden());
    EXPECT_EQ(
        find<SocialSignInButton>("googleSignInButton")->shownText(), u"Continuar com Google"_s);
}

TEST_F(LoginScreenTest, TheVersionLineNamesTheBuild)
{
    container.overrideWithValue(appInfoProvider,
        std::make_shared<AppInfo>(AppInfo { .version = u"2.4.1"_s, .buildNumber = u"87"_s }));
    open(u"/auth/login"_s);
    auto *version = find<QLabel>("appVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(version->isVisible());
    EXPECT_EQ(version->text(), u"v2.4.1 (87)"_s);
}

} // namespace
