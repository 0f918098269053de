/*
 * Checks how themeFor turns a ThemeState into a ui::Theme: which brightness a mode gives on a
 * light or dark platform, and how the font scale reaches the text sizes.
 */
#include "app/theme_binding.h"

#include "core/theme/app_theme.h"

#include <gtest/gtest.h>

namespace {

// One row of the mode table. Light and Dark are paired with the opposite platform brightness, so a
// theme that merely copied the platform would fail there.
struct BrightnessCase {
    const char *name;
    AppThemeMode mode;
    bool platformDark;
    bool dark;
};

class ThemeForState : public testing::TestWithParam<BrightnessCase> { };

TEST_P(ThemeForState, ModeChoosesTheBrightness)
{
    ThemeState state;
    state.mode = GetParam().mode;
    EXPECT_EQ(themeFor(state, GetParam().platformDark).isDark(), GetParam().dark);
}

INSTANTIATE_TEST_SUITE_P(Modes, ThemeForState,
    testing::Values(BrightnessCase { "lightOnDarkPlatform", AppThemeMode::Light, true, false },
        BrightnessCase { "darkOnLightPlatform", AppThemeMode::Dark, false, true },
        BrightnessCase { "systemFollowsLight", AppThemeMode::System, false, false },
        BrightnessCase { "systemFollowsDark", AppThemeMode::System, true, true }),
    [](const testing::TestParamInfo<BrightnessCase> &info) { return info.param.name; });

TEST(ThemeForStateScales, FontScaleMultipliesEveryTextSize)
{
    ThemeState state;
    const ui::Theme plain = themeFor(state, false);
    state.fontScale = 1.5;
    const ui::Theme larger = themeFor(state, false);
    EXPECT_DOUBLE_EQ(larger.text.bodyMedium.size, plain.text.bodyMedium.size * 1.5);
    EXPECT_DOUBLE_EQ(larger.text.displayLarge.size, plain.text.displayLarge.size * 1.5);
    EXPECT_DOUBLE_EQ(larger.text.labelSmall.size, plain.text.labelSmall.size * 1.5);
    // The ratios above would hold for any base size; this ties the default state to the light
    // theme built with both scales at 1.0.
    EXPECT_EQ(plain.text, AppTheme::lightTheme(std::nullopt, 1.0, 1.0).text);
}

} // namespace
