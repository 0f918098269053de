/*
 * Drives the register page through the application's routes, with real key presses and mouse
 * clicks. The parameterised cases fill the form, submit it with Return and compare the message
 * under each field, the page's notice and the number of register requests, which has to stay at
 * zero. The remaining tests look at what follows a submit or a click: a new account, an address
 * already in use, and the two ways back to the login page. Those that need answers start the
 * backend first, then open the page, fill it and submit.
 */
#include "presentation/features/auth/screens/register_screen.h"

#include "auth_screen_fixture.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/text_field.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

class RegisterScreenTest : public authtest::AuthScreenTest {
protected:
    // An empty string types nothing, so that field stays as the page opened it. The checkbox gets
    // one click, which toggles it, so the box has to start unticked and this is to be called once
    // per opened page.
    void fill(const QString &name, const QString &email, const QString &password, bool terms)
    {
        QTest::keyClicks(find<ui::TextField>("registerName")->lineEdit(), name);
        QTest::keyClicks(find<ui::TextField>("registerEmail")->lineEdit(), email);
        QTest::keyClicks(find<ui::TextField>("registerPassword")->lineEdit(), password);
        if (terms)
            QTest::mouseClick(find<ui::Checkbox>("acceptTermsCheckbox"), Qt::LeftButton);
    }

    void submit() { clickWhenEnabled("createAccountButton"); }
    // The keyboard's action of the password field submits even while the session is busy.
    void submitFromPasswordField()
    {
        QTest::keyClick(find<ui::TextField>("registerPassword")->lineEdit(), Qt::Key_Return);
    }
};

// An empty expected text means that the field shows no error, or the page no notice. The name
// becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct SignUpCase {
    const char *name;
    QString fullName;
    QString email;
    QString password;
    bool terms;
    QString nameError;
    QString emailError;
    QString passwordError;
    QString notice;
};

class RegisterForm : public RegisterScreenTest, public testing::WithParamInterface<SignUpCase> { };

TEST_P(RegisterForm, RefusesTheFormWithoutSendingIt)
{
    const SignUpCase &c = GetParam();
    open(u"/register"_s);
    fill(c.fullName, c.email, c.password, c.terms);
    submitFromPasswordField();
    // The wait ends once all four texts agree; the separate expectations after it then tell which
    // of them differs if they never do.
    testsupport::waitUntil([&] {
        return find<ui::TextField>("registerName")->errorText() == c.nameError
            && find<ui::TextField>("registerEmail")->errorText() == c.emailError
            && find<ui::TextField>("registerPassword")->errorText() == c.passwordError
            && notice() == c.notice;
    });
    EXPECT_EQ(find<ui::TextField>("registerName")->errorText(), c.nameError);
    EXPECT_EQ(find<ui::TextField>("registerEmail")->errorText(), c.emailError);
    EXPECT_EQ(find<ui::TextField>("registerPassword")->errorText(), c.passwordError);
    EXPECT_EQ(notice(), c.notice);
    EXPECT_EQ(requestsFor(u"/auth/register"_s), 0);
}

// The short case breaks two limits at once, "Jo" with 2 of 3 characters and "1234567" with 7 of 8,
// and expects both messages together: one bad field does not hide another.
INSTANTIATE_TEST_SUITE_P(Validation, RegisterForm,
    testing::Values(SignUpCase { "allEmpty", {}, {}, {}, true, u"Please enter your name"_s,
                        u"Please enter your email"_s, u"Please enter your password"_s, {} },
        SignUpCase { "shortNameAndPassword", u"Jo"_s, u"jo@shop.com"_s, u"1234567"_s, true,
            u"Name must be at least 3 characters"_s, {},
            u"Password must be at least 8 characters"_s, {} },
        SignUpCase { "emailWithoutDomain", u"Joana"_s, u"jo@shop"_s, u"12345678"_s, true, {},
            u"Please enter a valid email"_s, {}, {} },
        // The terms are asked for only once the fields pass.
        SignUpCase { "termsNotAcceptedAndFieldInvalid", u"Joana"_s, {}, u"12345678"_s, false, {},
            u"Please enter your email"_s, {}, {} },
        SignUpCase { "termsNotAccepted", u"Joana"_s, u"jo@shop.com"_s, u"12345678"_s, false, {}, {},
            {}, u"You must accept the Terms of Service"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RegisterScreenTest, ANewAccountLeadsToTheCompanySetUpAndCanSignInAfterwards)
{
    ASSERT_TRUE(useBackend());
    open(u"/register"_s);
    fill(u"  jo"_s, u"jo@shop.com"_s, u"pass word"_s, true);
    // The field raises the first letter while typing and keeps the leading blanks; they are gone
    // only in the signed-in user's name, which is "Jo".
    EXPECT_EQ(find<ui::TextField>("registerName")->text(), u"  Jo"_s);
    submit();
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/company/setup"_s; }))
        << location().toStdString() << " " << notice().toStdString();
    const auto state = container.read(authProvider);
    ASSERT_TRUE(state.user.has_value());
    EXPECT_EQ(state.user->name, u"Jo"_s);
    EXPECT_EQ(state.user->email, u"jo@shop.com"_s);
    // Signing in with the blank inside the password shows that the password reached the backend as
    // typed. A status under 300 is a success.
    EXPECT_LT(postToBackend(u"/auth/login"_s,
                  authtest::Json { { "email", "jo@shop.com" }, { "password", "pass word" } }),
        300);
}

// The sign-in data source turns a refusal with field messages into its first message, which
// the page shows as a notice; the typed values stay.
TEST_F(RegisterScreenTest, AnAddressAlreadyTakenIsToldAndTheFormKept)
{
    ASSERT_TRUE(useBackend());
    // The address is registered directly at the backend beforehand; without that account the form
    // would succeed and no notice would come.
    ASSERT_LT(postToBackend(u"/auth/register"_s,
                  authtest::Json { { "name", "Joana" }, { "email", "jo@shop.com" },
                      { "password", "12345678" }, { "password_confirmation", "12345678" } }),
        300);
    open(u"/register"_s);
    fill(u"Joana"_s, u"jo@shop.com"_s, u"12345678"_s, true);
    submit();
    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(), u"The email has already been taken."_s);
    EXPECT_EQ(find<ui::TextField>("registerEmail")->text(), u"jo@shop.com"_s);
    EXPECT_EQ(location(), u"/register"_s);
}

TEST_F(RegisterScreenTest, TheBackArrowAndTheSignInLinkLeadToTheLoginPage)
{
    for (const char *button : { "registerBack", "goToSignInButton" }) {
        open(u"/register"_s);
        QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton);
        EXPECT_EQ(location(), u"/auth/login"_s) << button;
        // Each button gets a page of its own. The pointer is cleared after the delete because the
        // fixture still holds it.
        delete window;
        window = nullptr;
    }
}

} // namespace
