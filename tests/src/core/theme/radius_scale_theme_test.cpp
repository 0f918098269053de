/*
 * Checks how a theme's radius scale is read, interpolated and applied to corner radii. Reading and
 * scaling share one theme builder, which leaves the extension out when no scale is given, so the
 * missing extension takes the same path as a set one. Interpolation works on the extension
 * directly and needs no theme.
 */
#include "core/theme/radius_scale_theme.h"

#include "ui/theme.h"

#include <gtest/gtest.h>

// Stays outside the unnamed namespace because googletest finds it by argument-dependent lookup on
// CornerRadii; a failed comparison then lists corners as (8 x 4).
void PrintTo(const CornerRadii &radii, std::ostream *out)
{
    for (const QSizeF &corner :
        { radii.topLeft, radii.topRight, radii.bottomLeft, radii.bottomRight })
        *out << '(' << corner.width() << " x " << corner.height() << ") ";
}

namespace {

ui::Theme themeWithScale(std::optional<double> scale)
{
    ui::Theme theme;
    // Tests presence, not value: a scale of 0.0 still installs the extension, which the
    // zeroIsSquare case relies on.
    if (scale)
        theme.extensions.set(RadiusScaleTheme { *scale });
    return theme;
}

TEST(RadiusScaleOf, IsOneForAThemeWithoutTheExtension)
{
    EXPECT_EQ(RadiusScaleTheme::of(themeWithScale(std::nullopt)), 1.0);
    EXPECT_EQ(RadiusScaleTheme::of(themeWithScale(1.5)), 1.5);
}

struct LerpCase {
    const char *name;
    double from;
    std::optional<double> to;
    double t;
    double expected;
};

class RadiusScaleLerp : public testing::TestWithParam<LerpCase> { };

TEST_P(RadiusScaleLerp, MovesTowardTheOtherScale)
{
    const LerpCase &c = GetParam();
    const RadiusScaleTheme from { c.from };
    // lerp takes a pointer, so this local keeps the other scale alive during the call; nullopt
    // becomes a null pointer.
    const std::optional<RadiusScaleTheme> to
        = c.to ? std::optional(RadiusScaleTheme { *c.to }) : std::nullopt;
    EXPECT_DOUBLE_EQ(from.lerp(to ? &*to : nullptr, c.t).scale, c.expected);
}

// Downward works out as 2.5 + (0.0 - 2.5) * 0.2 = 2.0. Without another scale the fraction 0.7 has
// no effect and 0.5 stays.
INSTANTIATE_TEST_SUITE_P(Fractions, RadiusScaleLerp,
    testing::Values(LerpCase { "noOther", 0.5, std::nullopt, 0.7, 0.5 },
        LerpCase { "start", 1.0, 2.0, 0.0, 1.0 }, LerpCase { "halfway", 1.0, 2.0, 0.5, 1.5 },
        LerpCase { "end", 1.0, 2.0, 1.0, 2.0 }, LerpCase { "downward", 2.5, 0.0, 0.2, 2.0 }),
    [](const auto &info) { return std::string(info.param.name); });

CornerRadii corners(QSizeF topLeft, QSizeF topRight, QSizeF bottomLeft, QSizeF bottomRight)
{
    return { topLeft, topRight, bottomLeft, bottomRight };
}

struct ScaledCase {
    const char *name;
    std::optional<double> scale;
    CornerRadii given;
    CornerRadii expected;
};

class ScaledRadius : public testing::TestWithParam<ScaledCase> { };

TEST_P(ScaledRadius, FollowsTheThemeScale)
{
    const ScaledCase &c = GetParam();
    EXPECT_EQ(scaledRadius(themeWithScale(c.scale), c.given), c.expected);
}

const QSizeF kOval(8, 4);
const QSizeF kSquare(0, 0);

// Away from scale 1.0 the width alone decides and the corner turns circular: at 2.0 an 8 x 4
// corner gives 16 x 16, and 3 x 9 gives 6 x 6, so the height 9 is dropped.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledRadius,
    testing::Values(ScaledCase { "noExtension", std::nullopt, CornerRadii::circular(12),
                        CornerRadii::circular(12) },
        // At the normal scale an elliptical corner stays as it was given.
        ScaledCase { "normalKeepsOvals", 1.0, corners(kOval, kOval, kSquare, kSquare),
            corners(kOval, kOval, kSquare, kSquare) },
        ScaledCase { "doubledOvalBecomesCircular", 2.0,
            corners(kOval, kSquare, kSquare, QSizeF(3, 9)),
            corners(QSizeF(16, 16), kSquare, kSquare, QSizeF(6, 6)) },
        ScaledCase {
            "cardRadiusLarger", 2.5, CornerRadii::circular(12), CornerRadii::circular(30) },
        ScaledCase { "zeroIsSquare", 0.0, corners(kOval, QSizeF(12, 12), kSquare, kSquare),
            CornerRadii::circular(0) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
