/*
 * Drives the reset password page, whose address carries the token in its path and may carry the
 * email in its query. The form cases compare the three field errors and check that no reset
 * request was sent. Other tests cover the eyes of the password fields and an address taken from
 * the link. The last one goes the whole way: it registers an account, asks for a reset, reads the
 * token from the backend's log, tries a wrong token and then the right one, and signs in with the
 * new password.
 */
#include "presentation/features/auth/screens/reset_password_screen.h"

#include "auth_screen_fixture.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

class ResetPasswordTest : public authtest::AuthScreenTest {
protected:
    // Fills the form and presses the button in one go. An address given by the link leaves the
    // email field disabled; the email argument is then ignored, and callers pass {}.
    void fill(const QString &email, const QString &password, const QString &confirmation)
    {
        if (find<ui::TextField>("resetEmail")->isEnabled())
            QTest::keyClicks(find<ui::TextField>("resetEmail")->lineEdit(), email);
        QTest::keyClicks(find<ui::TextField>("resetNewPassword")->lineEdit(), password);
        QTest::keyClicks(find<ui::TextField>("resetConfirmPassword")->lineEdit(), confirmation);
        QTest::mouseClick(find<ui::Button>("resetPasswordButton"), Qt::LeftButton);
    }
};

// An empty expected text stands for a field without an error, so each case also checks that the
// other fields stay quiet.
struct ResetCase {
    const char *name;
    QString email;
    QString password;
    QString confirmation;
    QString emailError;
    QString passwordError;
    QString confirmationError;
};

class ResetPasswordForm : public ResetPasswordTest,
                          public testing::WithParamInterface<ResetCase> { };

TEST_P(ResetPasswordForm, RefusesTheFormWithoutSendingIt)
{
    const ResetCase &c = GetParam();
    open(u"/reset-password/t0k3n"_s);
    fill(c.email, c.password, c.confirmation);
    testsupport::waitUntil([&] {
        return find<ui::TextField>("resetEmail")->errorText() == c.emailError
            && find<ui::TextField>("resetNewPassword")->errorText() == c.passwordError
            && find<ui::TextField>("resetConfirmPassword")->errorText() == c.confirmationError;
    });
    EXPECT_EQ(find<ui::TextField>("resetEmail")->errorText(), c.emailError);
    EXPECT_EQ(find<ui::TextField>("resetNewPassword")->errorText(), c.passwordError);
    EXPECT_EQ(find<ui::TextField>("resetConfirmPassword")->errorText(), c.confirmationError);
    EXPECT_EQ(requestsFor(u"/auth/reset-password"_s), 0);
}

// Each case isolates one rule. "1234567" is typed twice, so only its length of 7 is wrong.
// "Password1" and "password1" have 9 characters each, so only the comparison fails, which minds
// upper and lower case. "password1 " with its last blank shows that neither text is trimmed before
// comparing.
INSTANTIATE_TEST_SUITE_P(Validation, ResetPasswordForm,
    testing::Values(ResetCase { "allEmpty", {}, {}, {}, u"Please enter your email"_s,
                        u"Please enter a new password"_s, u"Please confirm your password"_s },
        ResetCase { "sevenCharacters", u"a@b.co"_s, u"1234567"_s, u"1234567"_s, {},
            u"Password must be at least 8 characters"_s, {} },
        ResetCase { "caseDiffers", u"a@b.co"_s, u"Password1"_s, u"password1"_s, {}, {},
            u"Passwords do not match"_s },
        ResetCase { "trailingBlankDiffers", u"a@b.co"_s, u"password1"_s, u"password1 "_s, {}, {},
            u"Passwords do not match"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Each field's eye, clicked where it is drawn, shows or hides that field's password alone.
TEST_F(ResetPasswordTest, EachEyeShowsOrHidesOnlyItsOwnPassword)
{
    open(u"/reset-password/t0k3n"_s);
    auto *password = find<ui::TextField>("resetNewPassword");
    auto *confirmation = find<ui::TextField>("resetConfirmPassword");
    // The click goes to the field and not to its line edit, in the field's own coordinates. In a
    // field 300 wide the point is x = 276, the middle of an eye that reaches from 264 to 288.
    const auto clickEye = [](ui::TextField *field) {
        // The eye stands 12 from the field's right edge, 24 wide, level with the text.
        const QPoint eye(field->width() - 12 - 12, field->lineEdit()->geometry().center().y());
        QTest::mouseClick(field, Qt::LeftButton, {}, eye);
    };
    clickEye(password);
    EXPECT_EQ(password->lineEdit()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(confirmation->lineEdit()->echoMode(), QLineEdit::Password);
    clickEye(confirmation);
    // The second click on the first eye hides its password again while the other one stays
    // readable, so both directions of the toggle are covered.
    clickEye(password);
    EXPECT_EQ(password->lineEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(confirmation->lineEdit()->echoMode(), QLineEdit::Normal);
}

TEST_F(ResetPasswordTest, AnAddressFromTheLinkIsShownAndCannotBeEdited)
{
    open(u"/reset-password/t0k3n?email=ana%40shop.com"_s);
    // The address is written with %40 in the link and has to be shown decoded, with an @.
    EXPECT_EQ(find<ui::TextField>("resetEmail")->text(), u"ana@shop.com"_s);
    EXPECT_FALSE(find<ui::TextField>("resetEmail")->isEnabled());
}

TEST_F(ResetPasswordTest, TheTokenOfTheMailSetsANewPasswordAndAWrongOneIsTold)
{
    ASSERT_TRUE(useBackend());
    // The account has to exist before a reset is asked for, as the token is logged for its
    // address.
    ASSERT_LT(
        postToBackend(u"/auth/register"_s,
            authtest::Json { { "name", "Ana" }, { "email", "ana@shop.com" },
                { "password", "old password" }, { "password_confirmation", "old password" } }),
        300);
    ASSERT_LT(
        postToBackend(u"/auth/forgot-password"_s, authtest::Json { { "email", "ana@shop.com" } }),
        300);
    // The first \S+ passes over the address and the group after the colon and an optional blank
    // captures the token.
    const QRegularExpression tokenLine(u"password reset token for \\S+: ?(\\S+)"_s);
    // The log is polled because the line may arrive later than the answer to the request. The
    // match is then made again on the log, as the one inside the wait is not kept.
    ASSERT_TRUE(testsupport::waitUntil([&] { return tokenLine.match(backend->log()).hasMatch(); }))
        << backend->log().toStdString();
    const auto match = tokenLine.match(backend->log());

    // The wrong token goes first, while the mailed one is unused; the second half then also shows
    // that a refused attempt leaves the mailed token valid and the password open to change.
    open(u"/reset-password/wrong?email=ana%40shop.com"_s);
    fill({}, u"new password"_s, u"new password"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_TRUE(notice().startsWith(u"Error: "_s)) << notice().toStdString();
    EXPECT_TRUE(find<ui::Button>("resetPasswordButton")->isEnabled());
    delete window;
    window = nullptr;

    open(u"/reset-password/"_s + match.captured(1) + u"?email=ana%40shop.com"_s);
    fill({}, u"new password"_s, u"new password"_s);
    // The button is already there while hidden, so its becoming visible, and not its existence,
    // marks the finished reset.
    auto *back = find<ui::Button>("backToLoginButton");
    ASSERT_TRUE(testsupport::waitUntil([back] { return back->isVisible(); }));
    renderAtWidths(u"auth-reset-password-done"_s);
    EXPECT_LT(postToBackend(u"/auth/login"_s,
                  authtest::Json { { "email", "ana@shop.com" }, { "password", "new password" } }),
        300);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(location(), u"/auth/login"_s);
}

} // namespace
