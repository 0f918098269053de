/*
 * Checks that the scope chip beside a settings title drops its label in windows under 480 pixels
 * wide and keeps its explanation as a tooltip. One test opens windows on either side of that
 * width; the other resizes an open window across it.
 */
#include "presentation/common/widgets/settings_scope_chip.h"

#include "l10n/localization_scope.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace settingsscopechiptest {

struct WidthCase {
    // Window width in pixels, which also names the test.
    int window;
    bool compact;
};

class ScopeTitleWidth : public testing::TestWithParam<WidthCase> { };

TEST_P(ScopeTitleWidth, ShowsTheIconOnlyChipOnNarrowWindows)
{
    QWidget window;
    LocalizationScope scope(&window, QLocale(QLocale::English));
    auto *title = new SettingsScopeTitle(u"Working hours"_s, SettingsScope::company, &window);
    window.resize(GetParam().window, 200);
    window.show();
    ASSERT_NE(title->chip(), nullptr);
    EXPECT_EQ(title->chip()->isCompact(), GetParam().compact);
    // The label must be missing exactly when the chip is compact, so the null check is compared
    // with the flag itself.
    EXPECT_EQ(
        title->chip()->findChild<QLabel *>(u"settingsScopeLabel"_s) == nullptr, GetParam().compact);
    EXPECT_EQ(title->chip()->toolTip(),
        u"Applies to the whole company: the change shows up for everyone on the team."_s);
}

// The two widths next to the limit: 479 is compact, 480 is not.
INSTANTIATE_TEST_SUITE_P(Windows, ScopeTitleWidth,
    testing::Values(WidthCase { 479, true }, WidthCase { 480, false }),
    [](const auto &info) { return std::to_string(info.param.window); });

TEST(ScopeTitleResize, FollowsTheWindowAcrossTheBreakpoint)
{
    QWidget window;
    LocalizationScope scope(&window, QLocale(QLocale::English));
    auto *title = new SettingsScopeTitle(u"Theme"_s, SettingsScope::personal, &window);
    window.resize(800, 200);
    window.show();
    EXPECT_FALSE(title->chip()->isCompact());
    window.resize(400, 200);
    EXPECT_TRUE(title->chip()->isCompact());
    // Crossing the limit must not leave the former chip behind beside the new form.
    EXPECT_EQ(title->findChildren<SettingsScopeChip *>().size(), 1);
}

} // namespace settingsscopechiptest
