/*
 * Checks the sign-in buttons and the widget that arranges them: which text and size a button
 * shows, when it can be pressed, how its colours follow the theme and when two buttons stand side
 * by side. The last group makes no comparison but saves pictures of the widgets in light and dark
 * themes and three languages. The applied theme is shared by the whole program, so each test that
 * changes it has to put the light one back for those that run later.
 */
#include "presentation/common/widgets/sign_in/social_sign_in_actions.h"
#include "presentation/common/widgets/sign_in/social_sign_in_button.h"

#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/network_and_sign_in.h"

#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace socialsignintest {

// One state of a button with what it must show and do. In the rows below, a compact button shows
// the provider's name at 12 px and a full one its label at 14 px.
struct ButtonCase {
    const char *name;
    SocialProvider provider;
    bool compact;
    bool hasAction;
    bool loading;
    QString shown;
    int pixelSize;
    bool pressable;
};

class SocialButton : public testing::TestWithParam<ButtonCase> { };

TEST_P(SocialButton, ShowsItsTextAndReactsOnlyWithAnActionAndNotLoading)
{
    const ButtonCase &c = GetParam();
    // The label is the same in every row, so a compact button that shows "Apple" or "Google" must
    // have taken it from the provider.
    SocialSignInButton button(
        { .provider = c.provider, .label = u"Continue with the provider"_s, .compact = c.compact });
    button.setHasAction(c.hasAction);
    button.setLoading(c.loading);
    QSignalSpy presses(&button, &QAbstractButton::clicked);
    button.resize(300, 48);
    button.show();
    // The click goes to a real window, so it waits until that window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

    QTest::mouseClick(&button, Qt::LeftButton);

    EXPECT_EQ(button.shownText(), c.shown);
    EXPECT_EQ(button.textPixelSize(), c.pixelSize);
    // A press needs both an action and no loading. While loading with an action set, the button
    // keeps its text and size but the click count stays 0.
    EXPECT_EQ(presses.size(), c.pressable ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SocialButton,
    testing::Values(ButtonCase { "googleFull", SocialProvider::google, false, true, false,
                        u"Continue with the provider"_s, 14, true },
        ButtonCase {
            "appleCompact", SocialProvider::apple, true, true, false, u"Apple"_s, 12, true },
        ButtonCase {
            "googleCompact", SocialProvider::google, true, true, false, u"Google"_s, 12, true },
        ButtonCase { "loadingWithAction", SocialProvider::google, false, true, true,
            u"Continue with the provider"_s, 14, false },
        ButtonCase {
            "noAction", SocialProvider::apple, true, false, false, u"Apple"_s, 12, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SocialButtonColors, FollowTheThemesBrightness)
{
    ui::applyTheme(AppTheme::lightTheme(std::nullopt, 1, 1));
    // Kept as a copy, because colors() answers for the theme applied at the moment of the call and
    // the next line changes it.
    const SocialSignInButton::Colors light = SocialSignInButton::colors();
    ui::applyTheme(AppTheme::darkTheme(std::nullopt, 1, 1));
    const SocialSignInButton::Colors dark = SocialSignInButton::colors();
    // Put back before the checks, so the light theme is in place for later tests whatever the
    // checks find.
    ui::applyTheme(ui::Theme::light());

    EXPECT_EQ(light.background, QColor(Qt::white));
    // QColor takes such a number as red, green and blue and makes it fully opaque, so these checks
    // also rule out a see-through colour.
    EXPECT_EQ(light.text, QColor(0x1F1F1F));
    EXPECT_EQ(light.border, QColor(0x747775));
    EXPECT_EQ(light.appleMark, QColor(Qt::black));
    EXPECT_EQ(dark.background, QColor(0x212121));
    EXPECT_EQ(dark.text, QColor(Qt::white));
    EXPECT_EQ(dark.border, QColor(0x616161));
    EXPECT_EQ(dark.appleMark, QColor(Qt::white));
}

class SocialActionsTest : public testing::Test {
protected:
    SocialActionsTest()
    {
        auto *layout = new QVBoxLayout(&host);
        // Without margins the actions get the host's whole width, which the test at 287 and 288 px
        // relies on.
        layout->setContentsMargins(0, 0, 0, 0);
        // This makes the actions a child of the host, which deletes them when the test ends.
        layout->addWidget(actions);
    }

    QWidget host;
    GoogleSignInButton *google = new GoogleSignInButton(u"Continue with Google"_s);
    SocialSignInButton *apple = new SocialSignInButton(
        { .provider = SocialProvider::apple, .label = u"Continue with Apple"_s, .compact = true });
    // Has to stay below the two buttons: members are set up in the order they are declared, and
    // this one is handed both pointers.
    SocialSignInActions *actions = new SocialSignInActions(google, apple);
};

TEST_F(SocialActionsTest, OnlyGoogleUntilAppleIsAvailable)
{
    host.resize(400, 120);
    // isVisible() is true only when all parents are shown too, so the host has to be shown before
    // the checks mean anything.
    host.show();
    EXPECT_TRUE(google->isVisible());
    EXPECT_FALSE(apple->isVisible());

    actions->setAppleAvailable(true);
    EXPECT_TRUE(apple->isVisible());
    // Availability can also be withdrawn later, and the button has to go again.
    actions->setAppleAvailable(false);
    EXPECT_FALSE(apple->isVisible());
}

TEST_F(SocialActionsTest, StackBelowTwoHundredEightyEightPixels)
{
    actions->setAppleAvailable(true);
    // The widths sit on both sides of the limit: 287 still stacks, 288 is the first that puts the
    // buttons in one row.
    const QList<std::pair<int, bool>> widths { { 287, false }, { 288, true }, { 480, true } };
    host.show();
    for (const auto &[width, sideBySide] : widths) {
        host.resize(width, 200);
        // The new width reaches the actions through layout events, so these are handled before the
        // arrangement is read.
        QApplication::processEvents();
        EXPECT_EQ(actions->sideBySide(), sideBySide) << width;
        if (sideBySide) {
            EXPECT_EQ(google->y(), apple->y()) << width;
        } else {
            EXPECT_GT(apple->y(), google->y()) << width;
        }
    }
}

// The name goes into both the test's name and the picture's file name, so two rows with the same
// name would write over each other.
struct RenderCase {
    const char *name;
    bool dark;
    const char *language;
    const char *country;
};

class SocialRender : public testing::TestWithParam<RenderCase> {
protected:
    // Runs even when an ASSERT leaves the test early, so a failed render can't pass its dark theme
    // on to the next test.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(SocialRender, IntoPngFiles)
{
    const RenderCase &c = GetParam();
    // Comes before any widget is built, because the surface colour used for the page is read from
    // the theme applied here.
    testsupport::applyAppTheme(c.dark);
    const AppLocalizations l10n(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, ui::theme().colors.surface);
    page.setPalette(palette);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    // One width on each side of the 288 px limit, so every picture shows the pair once in a row
    // and once stacked.
    for (int width : { 440, 260 }) {
        auto *google = new GoogleSignInButton(texts::continueWithGoogle(l10n));
        google->setHasAction(true);
        auto *apple = new SocialSignInButton({ .provider = SocialProvider::apple,
            .label = texts::continueWithApple(l10n),
            .compact = true });
        apple->setHasAction(true);
        auto *actions = new SocialSignInActions(google, apple);
        actions->setAppleAvailable(true);
        actions->setFixedWidth(width);
        layout->addWidget(actions);
    }
    auto *full = new GoogleSignInButton(texts::continueWithGoogle(l10n));
    full->setLoading(true);
    layout->addWidget(full);
    // Wide enough for the wider pair: 440 plus two margins of 24 is 488.
    page.resize(490, 300);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QApplication::processEvents();
    // The row "dark_pt" becomes "social-sign-in-dark_pt.png". The test fails only when the page
    // doesn't get on screen or the file can't be written; how it looks is for a person to judge.
    ASSERT_TRUE(page.grab().toImage().save(testsupport::renderFolder() + u"/social-sign-in-"_s
        + QString::fromLatin1(c.name) + u".png"_s));
}

INSTANTIATE_TEST_SUITE_P(Themes, SocialRender,
    testing::Values(RenderCase { "light_en", false, "en", "US" },
        RenderCase { "dark_en", true, "en", "US" }, RenderCase { "light_pt", false, "pt", "BR" },
        RenderCase { "dark_pt", true, "pt", "BR" }, RenderCase { "light_es", false, "es", "ES" },
        RenderCase { "dark_es", true, "es", "ES" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace socialsignintest
