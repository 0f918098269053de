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
    // The account has no type yet: the backend says so when the user is read again.
    testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
    ASSERT_TRUE(container.read(authProvider).needsUserType);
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
    // The type's step comes next and carries the asked page on.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return location() == u"/user-type?redirect=%2Fprojects"_s;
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

struct UserTypeCase {
    const char *name;
    const char *card; // the card clicked, or nullptr to keep the dealer's
    const char *button;
    bool withCompany;
    const char *query;
    const char *expected;
    qsizetype benefitsShown;
};

class UserTypeStep : public FirstRunSteps, public testing::WithParamInterface<UserTypeCase> { };

// Only the chosen card lists what it brings; Continue and Skip lead where the step's rules say.
TEST_P(UserTypeStep, ShowsTheChosenCardsBenefitsAndLeadsOn)
{
    const UserTypeCase &c = GetParam();
    if (c.withCompany) {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
    } else {
        signIn();
    }
    open(u"/user-type"_s + QString::fromLatin1(c.query));
    if (c.card)
        QTest::mouseClick(find<QWidget>(c.card), Qt::LeftButton);
    // A choice draws the cards anew; the old ones go on a later turn.
    const QString chosen = QString::fromLatin1(c.card ? c.card : "fabricatorCard");
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const QList<QWidget *> cards = window->findChildren<QWidget *>(chosen);
        return cards.size() == 1 && cards.front()->property("selected").toBool();
    }));
    // The chosen card opens on its benefits and is left open, not held at a folded height.
    testsupport::settleWindow(*window);
    EXPECT_EQ(window->findChild<QWidget *>(chosen)->maximumHeight(), QWIDGETSIZE_MAX);
    qsizetype shown = 0;
    for (const QLabel *benefit : window->findChildren<QLabel *>(u"userTypeBenefit"_s))
        shown += benefit->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, c.benefitsShown);
    const QLabel *more = window->findChild<QLabel *>(u"userTypeMoreBenefits"_s);
    EXPECT_EQ(more != nullptr && more->isVisible(), c.card == nullptr);

    clickWhenEnabled(c.button);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return location() == QString::fromLatin1(c.expected);
    })) << location().toStdString();
    EXPECT_FALSE(container.read(authProvider).needsUserType);
}

INSTANTIATE_TEST_SUITE_P(Choices, UserTypeStep,
    testing::Values(UserTypeCase { "dealerWithCompanySetsItUp", nullptr, "userTypeContinue", true,
                        "", "/company/setup", 4 },
        UserTypeCase { "dealerGoesToTheAskedPage", nullptr, "userTypeContinue", false,
            "?redirect=%2Fprojects", "/projects", 4 },
        UserTypeCase { "professionalWithoutCompany", "professionalCard", "userTypeContinue", false,
            "", "/company/setup", 3 },
        UserTypeCase { "homeownerWithCompanyGoesHome", "homeownerCard", "userTypeContinue", true,
            "", "/dashboard", 2 },
        UserTypeCase { "skipGoesToTheAskedPage", nullptr, "userTypeSkip", false,
            "?redirect=%2Fprojects", "/projects", 4 },
        UserTypeCase {
            "skipWithCompanyGoesHome", nullptr, "userTypeSkip", true, "", "/dashboard", 4 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
