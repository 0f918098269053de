#include "presentation/features/auth/screens/complete_name_screen.h"
#include "presentation/features/auth/screens/select_user_type_screen.h"

#include "auth_screen_fixture.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The steps need a session: each test signs a new user of the backend stand-in in first.
class FirstRunSteps : public authtest::AuthScreenTest {
protected:
    void signIn()
    {
        ASSERT_TRUE(useBackend());
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      authtest::Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        const auto notifier = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(notifier->login(u"ana@shop.com"_s, u"correct horse"_s)));
        ASSERT_EQ(container.read(authProvider).status, AuthStatus::authenticated);
    }
};

TEST_F(FirstRunSteps, TheNameStepSavesTheTrimmedNameAndGoesToTheAskedPage)
{
    signIn();
    open(u"/complete-name?redirect=%2Fprojects"_s);
    auto *field = find<ui::TextField>("completeNameField");
    EXPECT_EQ(field->text(), u"Ana Souza"_s);

    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), u" J "_s);
    QTest::mouseClick(find<ui::Button>("completeNameContinue"), Qt::LeftButton);
    EXPECT_EQ(field->errorText(), u"Name must be at least 2 characters"_s);

    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), u" Jo "_s);
    QTest::mouseClick(find<ui::Button>("completeNameContinue"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return location() == u"/projects"_s || location().startsWith(u"/user-type"_s);
    })) << location().toStdString();
    EXPECT_EQ(container.read(authProvider).user->name, u"Jo"_s);
}

TEST_F(FirstRunSteps, ADealerWithoutAskedPageGoesToTheCompanySetUp)
{
    signIn();
    open(u"/user-type"_s);
    EXPECT_EQ(find<QLabel>("userTypeMoreBenefits")->text(), u"+2 more features"_s);
    QTest::mouseClick(find<ui::Button>("userTypeContinue"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/company/setup"_s; }))
        << location().toStdString();
}

} // namespace
