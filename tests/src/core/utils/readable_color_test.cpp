/*
 * Checks the choice of text colour for a background, and how readableOn shifts a colour's
 * lightness until it stands out enough from one. The table covers colours that need no change,
 * that get darker or lighter, and one that never reaches the ratio. For changed colours the test
 * also steps back once to show that the shift went no further than needed.
 */
#include "core/utils/readable_color.h"

#include <gtest/gtest.h>

namespace readablecolortest {

TEST(ReadableColorForeground, DarkTextOnLightBackgroundsWhiteOtherwise)
{
    // The dark text is black at alpha 0xDE, about 87% opaque, and not solid black.
    EXPECT_EQ(ReadableColor::foreground(Qt::white), QColor::fromRgba(qRgba(0, 0, 0, 0xDE)));
    EXPECT_EQ(ReadableColor::foreground(Qt::black), QColor(Qt::white));
    EXPECT_NEAR(ReadableColor::relativeLuminance(QColor(0x21, 0x96, 0xF3)), 0.29, 0.01);
    // A luminance of about 0.29 still counts as dark and gets white text.
    EXPECT_EQ(ReadableColor::foreground(QColor(0x21, 0x96, 0xF3)), QColor(Qt::white));
}

struct ReadableCase {
    const char *name;
    QColor color;
    QColor background;
    double minRatio;
    bool reachesRatio;
    bool darker; // the answer is darker than the colour (else lighter or unchanged)
};

class ReadableOn : public testing::TestWithParam<ReadableCase> { };

TEST_P(ReadableOn, StepsTheLightnessUntilTheRatioHolds)
{
    const ReadableCase &c = GetParam();
    const QColor answer = ReadableColor::readableOn(c.color, c.background, c.minRatio);
    const double ratio = ReadableColor::contrastRatio(answer, c.background);
    // Compares two booleans, so a row marked as unreachable fails if its ratio is reached after
    // all.
    EXPECT_EQ(ratio >= c.minRatio, c.reachesRatio) << ratio;
    EXPECT_EQ(answer.alpha(), c.color.alpha());
    if (c.darker) {
        EXPECT_LT(answer.lightnessF(), c.color.lightnessF());
    } else {
        // Equality is allowed because a colour that is already readable comes back unchanged.
        EXPECT_GE(answer.lightnessF(), c.color.lightnessF());
    }
    if (c.reachesRatio && answer != c.color) {
        // The nearest shade: one step less would not have been enough.
        const QColor hsl = answer.toHsl();
        // Undoes one step of 0.03: up again for a darkened colour, down again for a lightened one.
        // This number has to match the step used by readableOn.
        const double back = hsl.lightnessF() + (c.darker ? 0.03 : -0.03);
        const QColor previous = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), back);
        EXPECT_LT(ReadableColor::contrastRatio(previous, c.background), c.minRatio);
    }
}

// The grey row moves lighter, away from its background, but even white on 0x808080 reaches only
// about 3.9 to 1, short of 4.5.
INSTANTIATE_TEST_SUITE_P(Colours, ReadableOn,
    testing::Values(ReadableCase { "alreadyReadableUnchanged", QColor(0x1E, 0x3A, 0x8A), Qt::white,
                        4.5, true, false },
        ReadableCase {
            "paleOnWhiteDarkened", QColor(0xFF, 0xC1, 0x07), Qt::white, 4.5, true, true },
        ReadableCase {
            "darkOnBlackLightened", QColor(0x3F, 0x51, 0xB5), Qt::black, 4.5, true, false },
        ReadableCase { "largeTextRatio", QColor(0x4C, 0xAF, 0x50), Qt::white, 3.0, true, true },
        ReadableCase { "greyOnMidGreyNeverReaches", QColor(0x88, 0x88, 0x88),
            QColor(0x80, 0x80, 0x80), 4.5, false, false },
        ReadableCase { "keepsAlpha", QColor(0xFF, 0xEB, 0x3B, 0x80), Qt::white, 4.5, true, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReadableOnLimit, ANeverReadableColourEndsAtBlackOrWhite)
{
    // On mid grey no shade reaches 21:1; the steps end where the lightness can go no further.
    const QColor answer
        = ReadableColor::readableOn(QColor(0x90, 0x90, 0x90), QColor(0x70, 0x70, 0x70), 21);
    // The colour is lighter than its background, so the steps go up and end at white.
    EXPECT_EQ(answer.lightnessF(), 1.0);
}

} // namespace readablecolortest
