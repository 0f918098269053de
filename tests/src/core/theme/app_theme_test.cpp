/*
 * Pins down the themes that AppTheme builds from a brightness, an optional seed colour and two
 * user scales. Tables of expected values cover the scheme's roles, the component colours and the
 * text styles, with pointers to members letting one test body read whichever field a row names.
 * Further tests vary the seed, to separate what follows it from what stays with the brand, and
 * vary the scales, to see which radii and paddings they multiply. Colours are mostly compared as
 * text, so that a failure shows both values.
 */
#include "core/theme/app_theme.h"

#include "core/theme/radius_scale_theme.h"
#include "src/core/theme/argb_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using themetest::argbText;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// One role of the colour scheme with its expected value in each mode. The member pointer picks the
// field, so covering another role takes only another row.
struct RoleCase {
    const char *role;
    QColor ui::ColorScheme::*member;
    QRgb light;
    QRgb dark;
};

class BrandScheme : public testing::TestWithParam<RoleCase> { };

TEST_P(BrandScheme, HoldsTheBrandColourInBothModes)
{
    const RoleCase &c = GetParam();
    // The .* operator binds more loosely than the calls and dots before it, so it picks the row's
    // role out of the finished theme's colours.
    EXPECT_EQ(
        argbText(AppTheme::lightTheme(std::nullopt, 1, 1).colors.*c.member), argbText(c.light));
    EXPECT_EQ(argbText(AppTheme::darkTheme(std::nullopt, 1, 1).colors.*c.member), argbText(c.dark));
}

using S = ui::ColorScheme;
// Some pairs trade places between the modes: secondary and secondaryContainer are B27F1B and
// F4E7C6 in light, and the reverse in dark. Others stay put, such as error, which is A63A2B in
// both.
INSTANTIATE_TEST_SUITE_P(Roles, BrandScheme,
    testing::Values(RoleCase { "primary", &S::primary, 0xFF22384F, 0xFFD8A945 },
        RoleCase { "onPrimary", &S::onPrimary, kWhite, 0xFF151D27 },
        RoleCase { "primaryContainer", &S::primaryContainer, 0xFFF1EBDF, 0xFF22384F },
        RoleCase { "onPrimaryContainer", &S::onPrimaryContainer, 0xFF151D27, kWhite },
        RoleCase { "secondary", &S::secondary, 0xFFB27F1B, 0xFFF4E7C6 },
        RoleCase { "onSecondary", &S::onSecondary, kWhite, 0xFF151D27 },
        RoleCase { "secondaryContainer", &S::secondaryContainer, 0xFFF4E7C6, 0xFFB27F1B },
        RoleCase { "onSecondaryContainer", &S::onSecondaryContainer, 0xFF151D27, 0xFF151D27 },
        RoleCase { "error", &S::error, 0xFFA63A2B, 0xFFA63A2B },
        RoleCase { "onError", &S::onError, kWhite, kWhite },
        RoleCase { "surface", &S::surface, kWhite, 0xFF172536 },
        RoleCase { "onSurface", &S::onSurface, 0xFF151D27, kWhite },
        RoleCase { "surfaceDim", &S::surfaceDim, 0xFFE3D9C4, 0xFF0F1A26 },
        RoleCase { "surfaceBright", &S::surfaceBright, kWhite, 0xFF2E4258 },
        RoleCase { "surfaceContainerLowest", &S::surfaceContainerLowest, kWhite, 0xFF0B141D },
        RoleCase { "surfaceContainerLow", &S::surfaceContainerLow, 0xFFF6F2EA, 0xFF13202F },
        RoleCase { "surfaceContainer", &S::surfaceContainer, 0xFFF1EBDF, 0xFF172536 },
        RoleCase { "surfaceContainerHigh", &S::surfaceContainerHigh, 0xFFEBE3D3, 0xFF1F3044 },
        RoleCase { "surfaceContainerHighest", &S::surfaceContainerHighest, 0xFFE3D9C4, 0xFF2E4258 },
        RoleCase { "onSurfaceVariant", &S::onSurfaceVariant, 0xFF5C6875, 0xFFB3B3B3 },
        RoleCase { "outline", &S::outline, 0xFF8A8273, 0xFF5C6F84 },
        RoleCase { "outlineVariant", &S::outlineVariant, 0xFFE3D9C4, 0xFF2E4258 },
        RoleCase { "background", &S::background, kWhite, 0xFF121212 },
        RoleCase { "onBackground", &S::onBackground, 0xFF000000, kWhite }),
    [](const auto &info) { return std::string(info.param.role); });

TEST(AppThemeBrightness, FollowsTheBuilder)
{
    EXPECT_FALSE(AppTheme::lightTheme(std::nullopt, 1, 1).isDark());
    EXPECT_TRUE(AppTheme::darkTheme(std::nullopt, 1, 1).isDark());
}

// A seed and whether it should lead to the brand's scheme. A row with brandScheme false must have
// a seed, since the test then dereferences it.
struct SeedCase {
    const char *name;
    std::optional<QColor> seed;
    bool brandScheme;
};

// Combines each seed with each brightness, which makes 4 x 2 = 8 runs; themeOf picks the builder
// and leaves both scales at 1.
class SeedColour : public testing::TestWithParam<std::tuple<SeedCase, ui::Brightness>> {
protected:
    static ui::Theme themeOf(const std::optional<QColor> &seed, ui::Brightness brightness)
    {
        return brightness == ui::Brightness::Dark ? AppTheme::darkTheme(seed, 1, 1)
                                                  : AppTheme::lightTheme(seed, 1, 1);
    }
};

TEST_P(SeedColour, ChoosesTheSchemeButKeepsTheBrandComponents)
{
    const auto &[c, brightness] = GetParam();
    const ui::Theme brand = themeOf(std::nullopt, brightness);
    const ui::Theme theme = themeOf(c.seed, brightness);
    // No seed and the brand's own navy both give the brand scheme; other seeds must give just what
    // the kit generates from that colour for the same brightness.
    if (c.brandScheme)
        EXPECT_EQ(theme.colors, brand.colors);
    else
        EXPECT_EQ(theme.colors, ui::ColorScheme::fromSeed(*c.seed, brightness));

    // These are compared with the unseeded theme of the same brightness, not with fixed values,
    // which are the business of the BrandComponents test below.
    const ui::ComponentThemes &mine = theme.components;
    const ui::ComponentThemes &brands = brand.components;
    EXPECT_EQ(mine.buttons.elevated.background, brands.buttons.elevated.background);
    EXPECT_EQ(mine.buttons.outlined.foreground, brands.buttons.outlined.foreground);
    EXPECT_EQ(mine.buttons.text.foreground, brands.buttons.text.foreground);
    EXPECT_EQ(mine.fab.background, brands.fab.background);
    EXPECT_EQ(mine.input.focusedBorder, brands.input.focusedBorder);
    // Components that take their colours from the scheme follow the seed.
    EXPECT_EQ(argbText(*mine.card.color), argbText(theme.colors.surface));
    // This slot and the card's colour are optional and are dereferenced here, so the theme has to
    // fill both in.
    EXPECT_EQ(argbText(*mine.chip.selectedBackground), argbText(theme.colors.primaryContainer));
}

// navyOneBitAway differs from the brand navy only in its last bit, 4E against 4F, and already gets
// a generated scheme: the brand colour is matched exactly, not by nearness.
INSTANTIATE_TEST_SUITE_P(Seeds, SeedColour,
    testing::Combine(testing::Values(SeedCase { "none", std::nullopt, true },
                         SeedCase { "brandNavy", QColor::fromRgba(0xFF22384F), true },
                         SeedCase { "warmEarthPreset", QColor::fromRgba(0xFF8B6F47), false },
                         SeedCase { "navyOneBitAway", QColor::fromRgba(0xFF22384E), false }),
        testing::Values(ui::Brightness::Light, ui::Brightness::Dark)),
    [](const auto &info) {
        // Joins both parameters to keep the names unique, as in brandNavyDark and brandNavyLight.
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) == ui::Brightness::Dark ? "Dark" : "Light");
    });

TEST(BrandComponents, TakeTheBrandColoursOfEachMode)
{
    const ui::Theme light = AppTheme::lightTheme(std::nullopt, 1, 1);
    const ui::Theme dark = AppTheme::darkTheme(std::nullopt, 1, 1);
    // Each row holds a label, the slot in the light and the dark theme, and the text expected of
    // each. Alpha comes first in that text: #8022384F is the brand navy at 128 of 255, about half
    // opaque, and #335C6875 is at 51 of 255, or 20 percent.
    const auto pairs = std::initializer_list<
        std::tuple<const char *, ui::ColorSlot, ui::ColorSlot, QString, QString>> {
        { "elevatedBackground", light.components.buttons.elevated.background,
            dark.components.buttons.elevated.background, u"#FF22384F"_s, u"#FFD8A945"_s },
        { "elevatedForeground", light.components.buttons.elevated.foreground,
            dark.components.buttons.elevated.foreground, u"#FFFFFFFF"_s, u"#FF151D27"_s },
        { "outlinedBorder", light.components.buttons.outlined.border,
            dark.components.buttons.outlined.border, u"#8022384F"_s, u"#80D8A945"_s },
        { "outlinedBackground", light.components.buttons.outlined.background,
            dark.components.buttons.outlined.background, u"#FFFFFFFF"_s, u"#FF0F1A26"_s },
        { "cardBorder", light.components.card.border, dark.components.card.border, u"#FFE3D9C4"_s,
            u"#FF2E4258"_s },
        { "fieldBorder", light.components.input.border, dark.components.input.border,
            u"#4D5C6875"_s, u"#FF2E4258"_s },
        { "fieldFill", light.components.input.fill, dark.components.input.fill, u"#FFFFFFFF"_s,
            u"#FF0F1A26"_s },
        { "fabForeground", light.components.fab.foreground, dark.components.fab.foreground,
            u"#FFFFFFFF"_s, u"#FF151D27"_s },
        { "divider", light.components.divider.color, dark.components.divider.color, u"#335C6875"_s,
            u"#802E4258"_s },
        { "segmentUnselected", light.components.segmentedButton.background,
            dark.components.segmentedButton.background, u"#FFFFFFFF"_s, u"#FF0F1A26"_s },
    };
    for (const auto &[name, inLight, inDark, expectedLight, expectedDark] : pairs) {
        // Adds the row's label to a failure, which would otherwise show two colours without saying
        // which component they belong to.
        SCOPED_TRACE(name);
        EXPECT_EQ(argbText(inLight), expectedLight);
        EXPECT_EQ(argbText(inDark), expectedDark);
    }
    // The dark field has no error border of its own: the scheme's error colour shows.
    EXPECT_EQ(argbText(light.components.input.errorBorder), u"#FFA63A2B"_s);
    EXPECT_FALSE(dark.components.input.errorBorder.has_value());
}

// One text style with its size, weight and letter spacing, and the colour it carries in the dark
// theme.
struct TypeCase {
    const char *style;
    ui::TextStyle ui::TextTheme::*member;
    qreal size;
    int weight;
    qreal letterSpacing;
    QRgb darkColor;
};

class TypeScale : public testing::TestWithParam<TypeCase> { };

TEST_P(TypeScale, SizesWeightsAndDarkColours)
{
    const TypeCase &c = GetParam();
    // Copied by value, because the theme it is read from is a temporary that is gone after this
    // statement.
    const ui::TextStyle light = AppTheme::lightTheme(std::nullopt, 1, 1).text.*c.member;
    const ui::TextStyle dark = AppTheme::darkTheme(std::nullopt, 1, 1).text.*c.member;
    EXPECT_EQ(light.size, c.size);
    EXPECT_EQ(light.weight, c.weight);
    EXPECT_DOUBLE_EQ(light.letterSpacing, c.letterSpacing);
    EXPECT_FALSE(light.color.has_value()) << "light text takes the scheme's colours";
    // Dark styles name their colour outright: white, except for bodySmall and labelSmall, which
    // use the dimmer B3B3B3.
    EXPECT_EQ(argbText(dark.color), argbText(c.darkColor));
    EXPECT_EQ(dark.weight, c.weight);
}

using T = ui::TextTheme;
INSTANTIATE_TEST_SUITE_P(Styles, TypeScale,
    testing::Values(TypeCase { "displayLarge", &T::displayLarge, 57, 800, -0.25, kWhite },
        TypeCase { "displayMedium", &T::displayMedium, 45, 800, 0, kWhite },
        TypeCase { "displaySmall", &T::displaySmall, 36, 800, 0, kWhite },
        TypeCase { "headlineLarge", &T::headlineLarge, 32, 700, 0, kWhite },
        TypeCase { "headlineMedium", &T::headlineMedium, 28, 700, 0, kWhite },
        TypeCase { "headlineSmall", &T::headlineSmall, 24, 700, 0, kWhite },
        TypeCase { "titleLarge", &T::titleLarge, 22, 700, 0, kWhite },
        TypeCase { "titleMedium", &T::titleMedium, 16, 500, 0.15, kWhite },
        TypeCase { "titleSmall", &T::titleSmall, 14, 500, 0.1, kWhite },
        TypeCase { "bodyLarge", &T::bodyLarge, 16, 400, 0.5, kWhite },
        TypeCase { "bodyMedium", &T::bodyMedium, 14, 400, 0.25, kWhite },
        TypeCase { "bodySmall", &T::bodySmall, 12, 400, 0.4, 0xFFB3B3B3 },
        TypeCase { "labelLarge", &T::labelLarge, 14, 500, 0.1, kWhite },
        TypeCase { "labelMedium", &T::labelMedium, 12, 500, 0.5, kWhite },
        TypeCase { "labelSmall", &T::labelSmall, 11, 500, 0.5, 0xFFB3B3B3 }),
    [](const auto &info) { return std::string(info.param.style); });

// A pair of user scales and the measures they should lead to. The radii are matched by position,
// so their order has to be the same as in the array the test builds.
struct ScaleCase {
    const char *name;
    double padding;
    double radius;
    // Radii: card, button, chip, field, fab, menu, dialog, bottom sheet, snack bar.
    std::array<qreal, 9> radii;
    QMargins buttonPadding;
    QMargins fieldPadding;
};

class UserScales : public testing::TestWithParam<ScaleCase> { };

TEST_P(UserScales, ScaleRadiiAndPaddings)
{
    const ScaleCase &c = GetParam();
    // The dark theme is also given a seed, which shows that the scales work the same beside a
    // generated scheme as beside the brand's.
    for (const ui::Theme &theme : { AppTheme::lightTheme(std::nullopt, c.padding, c.radius),
             AppTheme::darkTheme(QColor::fromRgba(0xFF2E6B8A), c.padding, c.radius) }) {
        SCOPED_TRACE(theme.isDark() ? "dark" : "light");
        const ui::ComponentThemes &k = theme.components;
        // Gathered in the order of ScaleCase::radii; a swapped pair here would compare one
        // component with another's radius.
        const std::array<qreal, 9> radii { k.card.radius, k.buttons.elevated.radius, k.chip.radius,
            k.input.radius, k.fab.radius, k.menu.radius, k.dialog.radius, k.bottomSheet.radius,
            k.snackBar.radius };
        // Exact comparison of floating-point values works because the factors 0.75, 1.25 and 2.5
        // and their products with these radii have exact binary forms. A factor such as 1.1 would
        // need a tolerance.
        EXPECT_EQ(radii, c.radii);
        for (const ui::ButtonStyle *button :
            { &k.buttons.elevated, &k.buttons.filled, &k.buttons.outlined, &k.buttons.text }) {
            // Index 1 is the button radius, which all four variants share.
            EXPECT_EQ(button->radius, c.radii[1]);
        }
        // The text button is left out, because its padding stays the same at each scale, as the
        // next check shows.
        for (const ui::ButtonStyle *button :
            { &k.buttons.elevated, &k.buttons.filled, &k.buttons.outlined })
            EXPECT_EQ(button->padding, c.buttonPadding);
        EXPECT_EQ(k.buttons.text.padding, ui::textButtonStyle().padding) << "the kit's own";
        EXPECT_EQ(k.input.contentPadding, c.fieldPadding);
        EXPECT_EQ(k.chip.padding, QMargins(8, 4, 8, 4)) << "chips ignore the padding scale";
        // The theme also carries the bare factor, 2.5 in the roundAndDense case, and not only the
        // radii multiplied by it.
        EXPECT_EQ(RadiusScaleTheme::of(theme), c.radius);
    }
}

// Each measure is the normal one times its factor. With radius 2.5 the card goes from 12 to 30 and
// the chip from 100 to 250; with padding 0.75 the button's 24 and 4 become 18 and 3. A radius
// factor of 0 is valid and makes all nine square, while padding 1.25 turns the field's 16 into 20.
INSTANTIATE_TEST_SUITE_P(Scales, UserScales,
    testing::Values(ScaleCase { "normal", 1.0, 1.0, { 12, 8, 100, 12, 16, 12, 28, 16, 12 },
                        QMargins(24, 4, 24, 4), QMargins(16, 16, 16, 16) },
        ScaleCase { "roundAndDense", 0.75, 2.5, { 30, 20, 250, 30, 40, 30, 70, 40, 30 },
            QMargins(18, 3, 18, 3), QMargins(12, 12, 12, 12) },
        ScaleCase { "squareAndRoomy", 1.25, 0, { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
            QMargins(30, 5, 30, 5), QMargins(20, 20, 20, 20) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
