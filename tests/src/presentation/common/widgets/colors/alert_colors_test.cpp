/*
 * Pins the alert palette, the mapping from a tint's hue to a tone, and the glass surface colours
 * to exact values. The parameterised suites run one check over a table of cases, while the plain
 * tests cover tinted cards and a live alert. Some code under test reads the current theme, which
 * is global to the process. Tests that switch it to dark therefore put light back at their end.
 */
#include "presentation/common/widgets/colors/alert_colors.h"

#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include <QLabel>

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <gtest/gtest.h>

namespace alertcolorstest {

struct ToneColours {
    // Used as the suffix of the test's name, so it must be unique within its list and hold only
    // letters, digits and underscores.
    const char *name;
    AlertTone tone;
    // Expected values as 0xAARRGGBB, compared with QColor::rgba(), so a wrong alpha fails as well.
    QRgb lightFill, lightForeground, darkFill, darkForeground;
};

class AlertColourTable : public testing::TestWithParam<ToneColours> { };

TEST_P(AlertColourTable, ComesFromTheBrandPalette)
{
    const ToneColours &c = GetParam();
    const AlertColors light = AlertColors::resolve(ui::Brightness::Light, c.tone);
    const AlertColors dark = AlertColors::resolve(ui::Brightness::Dark, c.tone);
    EXPECT_EQ(light.fill.rgba(), c.lightFill);
    EXPECT_EQ(light.foreground.rgba(), c.lightForeground);
    EXPECT_EQ(dark.fill.rgba(), c.darkFill);
    EXPECT_EQ(dark.foreground.rgba(), c.darkForeground);
    // Neutral has a border colour of its own for each brightness. The other tones derive it from
    // the foreground.
    if (c.tone == AlertTone::neutral) {
        EXPECT_EQ(light.border.rgba(), 0xFFE3D9C4);
        EXPECT_EQ(dark.border.rgba(), 0xFF2E4258);
    } else {
        // For danger on light the foreground is 0xFFA63A2B, so the border keeps A63A2B and its
        // alpha drops to 0.45, about 115 of 255.
        QColor expected = light.foreground;
        expected.setAlphaF(0.45);
        EXPECT_EQ(light.border, expected);
        // rgb() leaves the alpha out, so this compares the three colour channels alone.
        EXPECT_EQ(light.border.rgb(), light.foreground.rgb());
    }
}

INSTANTIATE_TEST_SUITE_P(Tones, AlertColourTable,
    testing::Values(
        ToneColours { "info", AlertTone::info, 0xFFE2EAF2, 0xFF2B5A86, 0xFF1B3047, 0xFF9DC2E6 },
        ToneColours {
            "success", AlertTone::success, 0xFFE1EEE4, 0xFF3B6E4D, 0xFF1E3328, 0xFF7FB58F },
        ToneColours {
            "warning", AlertTone::warning, 0xFFF7EBD2, 0xFF8F5E0F, 0xFF3A2F14, 0xFFE0B45C },
        ToneColours { "danger", AlertTone::danger, 0xFFF6E1DD, 0xFFA63A2B, 0xFF3E2320, 0xFFE88C7C },
        ToneColours {
            "neutral", AlertTone::neutral, 0xFFF1EBDF, 0xFF5C6875, 0xFF1F3044, 0xFFA9B3BE }),
    [](const auto &info) { return std::string(info.param.name); });

struct TintCase {
    const char *name;
    QColor tint;
    AlertTone tone;
};

class ToneOfTint : public testing::TestWithParam<TintCase> { };

TEST_P(ToneOfTint, FollowsTheHue)
{
    EXPECT_EQ(alertToneFromTint(GetParam().tint), GetParam().tone);
}

// The cases sit on the edges: 69 is still warning and 70 is success, 329 is still info and 330 is
// danger. Danger runs on through 360 to hue 0, as pure red shows. A saturation of 0.1 counts as
// grey, so that red hue is not looked at.
INSTANTIATE_TEST_SUITE_P(Hues, ToneOfTint,
    testing::Values(TintCase { "grey", QColor(128, 128, 128), AlertTone::neutral },
        TintCase { "paleRedIsStillGrey", QColor::fromHslF(0, 0.1, 0.5), AlertTone::neutral },
        TintCase { "pureRed", QColor(255, 0, 0), AlertTone::danger },
        TintCase { "hue15", QColor::fromHsl(15, 200, 128), AlertTone::warning },
        TintCase { "hue69", QColor::fromHsl(69, 200, 128), AlertTone::warning },
        TintCase { "hue70", QColor::fromHsl(70, 200, 128), AlertTone::success },
        TintCase { "hue170", QColor::fromHsl(170, 200, 128), AlertTone::info },
        TintCase { "hue329", QColor::fromHsl(329, 200, 128), AlertTone::info },
        TintCase { "hue330", QColor::fromHsl(330, 200, 128), AlertTone::danger }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AlertColorsOf, TheToneWinsOverTheTintInTheCurrentBrightness)
{
    // of() takes no brightness and reads it from the applied theme, so the theme must be dark
    // before the comparison with the dark palette.
    ui::applyTheme(ui::Theme::dark());
    EXPECT_EQ(AlertColors::of(QColor(255, 0, 0), AlertTone::success),
        AlertColors::resolve(ui::Brightness::Dark, AlertTone::success));
    // Without a tone the tint decides: pure red has hue 0, which is danger. In the call above the
    // same red loses to the explicit success.
    EXPECT_EQ(AlertColors::of(QColor(255, 0, 0)),
        AlertColors::resolve(ui::Brightness::Dark, AlertTone::danger));
    // The theme outlives this test, so it is put back for those that run after it.
    ui::applyTheme(ui::Theme::light());
}

TEST(AppGlassColours, TintsKeepTheirChannelsAndTakeTheirAlpha)
{
    const QColor tint(10, 120, 200);
    const QColor light = AppGlass::tintFill(tint, ui::Brightness::Light);
    const QColor dark = AppGlass::tintFill(tint, ui::Brightness::Dark);
    EXPECT_EQ(light.rgb(), tint.rgb());
    // The tolerance is a little less than one 8-bit step, 1/255 or about 0.0039. It absorbs
    // rounding: 0.24 stored as 61 of 255 reads back as 0.2392.
    EXPECT_NEAR(light.alphaF(), 0.24, 0.003);
    EXPECT_NEAR(dark.alphaF(), 0.32, 0.003);
    EXPECT_NEAR(AppGlass::tintBorder(tint).alphaF(), 0.52, 0.003);
    EXPECT_EQ(AppGlass::border(ui::Brightness::Light).rgba(), 0xFFE3D9C4);
    EXPECT_EQ(AppGlass::border(ui::Brightness::Dark).rgba(), 0xFF2E4258);
    EXPECT_EQ(AppGlass::ground(ui::Brightness::Dark).rgba(), 0xFF0F1A26);
}

TEST(AppGlassColours, ATintedCardKeepsItsShapeAndTakesTheTintAsBorder)
{
    ui::CardTheme card;
    card.radius = 20;
    // Starting from no border shows that the width of 1 below comes from the tinting and not from
    // the given card.
    card.borderWidth = 0;
    card.color = QColor(Qt::white);
    const ui::CardTheme tinted = AppGlass::tintedCardShape(card, QColor(10, 120, 200));
    EXPECT_EQ(tinted.radius, 20);
    EXPECT_EQ(tinted.color, card.color);
    EXPECT_EQ(tinted.borderWidth, 1);
    // The border is optional, so its presence is asserted before the lines below dereference it.
    ASSERT_TRUE(tinted.border.has_value());
    EXPECT_EQ(tinted.border->rgb(), QColor(10, 120, 200).rgb());
    EXPECT_NEAR(tinted.border->alphaF(), 0.52, 0.003);
}

TEST(GlassAlertSurface, ItsTextFollowsTheToneAndTheThemesBrightness)
{
    ui::applyTheme(ui::Theme::light());
    auto *label = new QLabel(QStringLiteral("Overdue"));
    GlassAlert alert(label, QColor(255, 0, 0));
    alert.show();
    // The red tint resolves to danger, so these are the danger foregrounds of the palette table:
    // A63A2B on light, E88C7C on dark.
    EXPECT_EQ(label->palette().color(QPalette::WindowText).rgba(), 0xFFA63A2BU);
    ui::applyTheme(ui::Theme::dark());
    label->ensurePolished();
    EXPECT_EQ(label->palette().color(QPalette::WindowText).rgba(), 0xFFE88C7CU);
    // The static lookup follows the current theme too, so it has to run before light is restored.
    EXPECT_EQ(GlassAlert::foreground(QColor(255, 0, 0)).rgba(), 0xFFE88C7CU);
    ui::applyTheme(ui::Theme::light());
}

} // namespace alertcolorstest
