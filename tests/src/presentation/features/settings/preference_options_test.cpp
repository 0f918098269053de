/*
 * Checks the plain functions behind the preferences page without opening a window: what a rounding
 * step is shown as, which stop a scale value is named after, and which JSON a theme is reduced to.
 * Most cases are rows of a table run through one parameterised body, with the row's name as the
 * test's suffix. The rows lean on the fallbacks, such as a step of the other unit, a value between
 * two stops and a theme without a seed colour.
 */
#include "presentation/features/settings/preferences/preference_options.h"

#include "presentation/common/providers/theme_provider.h"
#include "presentation/common/settings/measurement_unit.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace preferenceoptionstest {

struct RoundingCase {
    const char *name;
    const char *rounding;
    const char *unit;
    const char *shown;
};

class RoundingName : public testing::TestWithParam<RoundingCase> { };

TEST_P(RoundingName, IsTheUnitsStepOrItsFirst)
{
    // A step its unit does not list falls back to that unit's first step: "1/8" under metric gives
    // 0.1 cm, and "3/8" under imperial gives 1/16".
    const RoundingCase &c = GetParam();
    EXPECT_EQ(roundingDisplayName(QString::fromUtf8(c.rounding), QString::fromUtf8(c.unit)),
        QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Units, RoundingName,
    testing::Values(RoundingCase { "imperialStep", "1/8", "imperial", "1/8\"" },
        RoundingCase { "metricStep", "0.5", "metric", "0.5 cm" },
        RoundingCase { "inchStepAfterSwitchToMetric", "1/8", "metric", "0.1 cm" },
        RoundingCase { "unknownUnitIsMetric", "5", "Imperial", "5 cm" },
        RoundingCase { "unknownStepIsTheFirst", "3/8", "imperial", "1/16\"" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MeasurementUnit, OnlyTheExactImperialCodeIsImperial)
{
    EXPECT_EQ(measurementUnitFromCode(u"imperial"_s), MeasurementUnit::imperial);
    EXPECT_EQ(measurementUnitFromCode(u"Imperial"_s), MeasurementUnit::metric);
    EXPECT_EQ(measurementUnitFromCode(QString()), MeasurementUnit::metric);
}

// Both results are indexes into the list of stops. The exact one is empty when the value lies on
// no stop, while the badge still names one.
struct BadgeCase {
    const char *name;
    double value;
    std::optional<int> exact;
    int badge;
};

class ScaleBadge : public testing::TestWithParam<BadgeCase> { };

TEST_P(ScaleBadge, NamesTheStopOrTheNearestLargerOnATie)
{
    // With these stops 1.1 is 0.1 from index 2 and 0.4 from index 3, so the badge is 2. 2.0 is 0.5
    // from both index 3 and index 4, and the larger wins.
    const QList<ScaleStop> radius { { 0.0, u"Sharp"_s }, { 0.5, u"Subtle"_s },
        { 1.0, u"Default"_s }, { 1.5, u"Rounded"_s }, { 2.5, u"Pill"_s } };
    const BadgeCase &c = GetParam();
    const ScalePosition position = scalePosition(radius, c.value);
    EXPECT_EQ(position.exact, c.exact);
    EXPECT_EQ(position.badge, c.badge);
}

INSTANTIATE_TEST_SUITE_P(Values, ScaleBadge,
    testing::Values(BadgeCase { "exactStop", 1.5, 3, 3 },
        BadgeCase { "betweenNearerLower", 1.1, std::nullopt, 2 },
        BadgeCase { "tieTakesTheLarger", 2.0, std::nullopt, 4 },
        BadgeCase { "belowEveryStop", -1.0, std::nullopt, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

struct ThemeCase {
    const char *name;
    std::optional<QRgb> seed;
    double font;
    const char *expected;
};

class CustomTheme : public testing::TestWithParam<ThemeCase> { };

TEST_P(CustomTheme, KeepsOnlyWhatDiffersFromTheDefaultLook)
{
    const ThemeCase &c = GetParam();
    ThemeState theme;
    // An empty seed leaves the seed colour of a new ThemeState alone, which must give the default
    // preset too.
    if (c.seed)
        theme.seedColor = QColor::fromRgba(*c.seed);
    theme.fontScale = c.font;
    EXPECT_EQ(customThemeOf(theme), Json::parse(c.expected));
}

// The ordered JSON type compares keys in their order, so the expected texts must list
// primary_color, preset and font_scale as the function writes them.
INSTANTIATE_TEST_SUITE_P(Looks, CustomTheme,
    testing::Values(
        ThemeCase { "defaultPresetNoColour", 0xFF22384F, 1.0, R"({"preset":"default"})" },
        ThemeCase { "noSeedCountsAsDefault", std::nullopt, 1.15,
            R"({"preset":"default","font_scale":1.15})" },
        ThemeCase {
            "presetColour", 0xFF2E6B8A, 1.0, R"({"primary_color":"#2E6B8A","preset":"ocean"})" },
        ThemeCase { "paletteColourNoPreset", 0xFF43A047, 1.0, R"({"primary_color":"#43A047"})" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CustomThemeScale, BackToOneRemovesTheKey)
{
    const Json theme
        = withScale(Json { { "font_scale", 1.3 }, { "radius_scale", 0.5 } }, "font_scale", 1.0);
    EXPECT_EQ(theme, (Json { { "radius_scale", 0.5 } }));
}

} // namespace preferenceoptionstest
