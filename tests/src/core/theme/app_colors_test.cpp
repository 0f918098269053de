/*
 * Checks that accentOn leaves a colour alone on light surfaces, while on dark ones it lifts dark
 * colours to a lightness of 0.62, lowers a saturation of 0.9 to 0.6 and keeps the hue.
 */
#include "core/theme/app_colors.h"

#include "src/core/theme/argb_text.h"

#include <gtest/gtest.h>

using themetest::argbText;

namespace {

QColor hsl(float hue, float saturation, float lightness)
{
    return QColor::fromHslF(hue, saturation, lightness).toRgb();
}

TEST(AccentOn, LightSurfacesKeepTheColour)
{
    const QColor navy = QColor::fromRgba(0xFF22384F);
    EXPECT_EQ(argbText(AppColors::accentOn(navy, ui::Brightness::Light)), argbText(navy));
}

TEST(AccentOn, DarkNavyBecomesALighterNavyOfTheSameHue)
{
    // Channels 34, 56 and 79 give a lightness of (79 + 34) / 510 = 0.22 and a saturation of (79 -
    // 34) / (79 + 34) = 0.40, so only the lightness has to move.
    const QColor navy = QColor::fromRgba(0xFF22384F);
    const QColor lifted = AppColors::accentOn(navy, ui::Brightness::Dark).toHsl();
    EXPECT_NEAR(lifted.lightnessF(), 0.62, 0.005);
    EXPECT_NEAR(lifted.hslSaturationF(), navy.toHsl().hslSaturationF(), 0.01);
    EXPECT_NEAR(lifted.hslSaturationF(), 0.40, 0.01);
    EXPECT_NEAR(lifted.hslHueF(), navy.toHsl().hslHueF(), 0.005);
}

TEST(AccentOn, DarkSurfacesTameLoudColours)
{
    const QColor loud = hsl(0.1f, 0.9f, 0.3f);
    const QColor tamed = AppColors::accentOn(loud, ui::Brightness::Dark).toHsl();
    EXPECT_NEAR(tamed.hslSaturationF(), 0.6, 0.005);
    EXPECT_NEAR(tamed.lightnessF(), 0.62, 0.005);
    EXPECT_NEAR(tamed.hslHueF(), 0.1, 0.005);
}

TEST(AccentOn, DarkSurfacesKeepAPaleColourExactly)
{
    const QColor pale = hsl(0.55f, 0.3f, 0.8f);
    EXPECT_EQ(argbText(AppColors::accentOn(pale, ui::Brightness::Dark)), argbText(pale));
}

} // namespace
