/*
 * Checks the colour maths behind the themes at three levels: single tones of a TonalPalette, whole
 * ColorSchemes made from a seed, and the Hct conversions under both. A seed is turned into hue,
 * chroma and tone with Hct::fromColor, a palette is built from a hue and a chroma, and the colour
 * it gives for a tone is compared with a fixed value or turned back into Hct and measured.
 * Comparisons with written colours allow one unit per channel, comparisons between two results of
 * the code are exact, and tones read back from a colour may be off by 0.6.
 */
#include "ui/colour/color_scheme.h"
#include "ui/colour/hct.h"
#include "ui/colour/tonal_palette.h"

#include <gtest/gtest.h>

namespace {

const QColor kBaselineSeed(0x67, 0x50, 0xA4);

// The largest difference in any one channel, not a sum: 0x65558F against 0x66538F differs by 1, 2
// and 0, which gives 2. Alpha is not compared.
int channelDistance(const QColor &a, const QColor &b)
{
    return qMax(
        qMax(qAbs(a.red() - b.red()), qAbs(a.green() - b.green())), qAbs(a.blue() - b.blue()));
}

// One row of the table below. Negative hue and chroma are codes that paletteOf() resolves, so a
// literal hue or chroma has to be zero or more.
struct PaletteCase {
    const char *name;
    double hue; // negative: the seed's own hue plus -hue - 1 (so -1 is the seed's hue)
    double chroma; // negative: the seed's own chroma
    int tone;
    // Written without an alpha byte; QColor::fromRgb ignores alpha and makes the colour opaque.
    QRgb expected;
};

ui::TonalPalette paletteOf(const PaletteCase &c)
{
    const ui::Hct seed = ui::Hct::fromColor(kBaselineSeed);
    // A code of -61 becomes the seed's hue plus 60, as in the tertiary rows, and -1 adds nothing.
    // The sum is handed on without being wrapped at 360.
    const double hue = c.hue < 0 ? seed.hue() + (-c.hue - 1) : c.hue;
    const double chroma = c.chroma < 0 ? seed.chroma() : c.chroma;
    return ui::TonalPalette(hue, chroma);
}

using ui::TonalPalette;

class PublishedTones : public testing::TestWithParam<PaletteCase> { };

// The published Material 3 baseline palettes (seed #6750A4) and the fixed error palette.
TEST_P(PublishedTones, MatchWithinOneUnit)
{
    const PaletteCase &c = GetParam();
    const QColor actual = paletteOf(c).tone(c.tone);
    EXPECT_LE(channelDistance(actual, QColor::fromRgb(c.expected)), 1)
        << actual.name().toStdString() << " vs "
        << QColor::fromRgb(c.expected).name().toStdString();
}

// The name becomes the end of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores. The error rows give both hue and chroma outright and so do not
// depend on the seed.
INSTANTIATE_TEST_SUITE_P(Palettes, PublishedTones,
    testing::Values(PaletteCase { "primary40", -1, -1, 40, 0x6750A4 },
        PaletteCase { "primary10", -1, -1, 10, 0x21005D },
        PaletteCase { "primary20", -1, -1, 20, 0x381E72 },
        PaletteCase { "primary30", -1, -1, 30, 0x4F378B },
        PaletteCase { "primary80", -1, -1, 80, 0xD0BCFF },
        PaletteCase { "primary90", -1, -1, 90, 0xEADDFF },
        PaletteCase { "primary99", -1, -1, 99, 0xFFFBFE },
        PaletteCase { "primary100", -1, -1, 100, 0xFFFFFF },
        PaletteCase { "secondary40", -1, 16, 40, 0x625B71 },
        PaletteCase { "secondary90", -1, 16, 90, 0xE8DEF8 },
        PaletteCase { "tertiary40", -61, 24, 40, 0x7D5260 },
        PaletteCase { "tertiary90", -61, 24, 90, 0xFFD8E4 },
        PaletteCase { "neutral10", -1, 4, 10, 0x1C1B1F },
        PaletteCase { "neutral99", -1, 4, 99, 0xFFFBFE },
        PaletteCase { "neutralVariant30", -1, 8, 30, 0x49454F },
        PaletteCase { "neutralVariant50", -1, 8, 50, 0x79747E },
        PaletteCase { "error40", 25, 84, 40, 0xBA1A1A },
        PaletteCase { "error80", 25, 84, 80, 0xFFB4AB },
        PaletteCase { "error90", 25, 84, 90, 0xFFDAD6 },
        PaletteCase { "error10", 25, 84, 10, 0x410002 }),
    [](const auto &info) { return std::string(info.param.name); });

struct SeedCase {
    const char *name;
    QRgb seed;
};

class SeedPalettes : public testing::TestWithParam<SeedCase> { };

// Every tone of a generated palette has the lightness it is named for and keeps the seed's hue
// where the colour has enough chroma for a hue to mean anything.
TEST_P(SeedPalettes, TonesHaveTheirLightnessAndTheSeedsHue)
{
    const ui::Hct seed = ui::Hct::fromColor(QColor::fromRgb(GetParam().seed));
    // Only the hue comes from the seed; the chroma is 36 for every seed, however grey or vivid the
    // seed itself is.
    const TonalPalette palette(seed.hue(), 36.0);
    for (int tone = 5; tone <= 95; tone += 5) {
        const ui::Hct result = ui::Hct::fromColor(palette.tone(tone));
        EXPECT_NEAR(result.tone(), tone, 0.6) << "tone " << tone;
        // Near grey, rounding to 8-bit channels can swing the hue far, so the hue is compared only
        // above a chroma of 10.
        if (result.chroma() > 10) {
            // Hues lie on a circle, so the shorter way round counts: 359 and 1 differ by 358 one
            // way and 2 the other, and 2 passes.
            const double d = std::fmod(std::abs(result.hue() - seed.hue()), 360.0);
            EXPECT_LT(std::min(d, 360.0 - d), 2.5) << "tone " << tone;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeedPalettes,
    testing::Values(SeedCase { "navy", 0x22384F }, SeedCase { "warmEarth", 0x8B6F47 },
        SeedCase { "forestGreen", 0x4A7C59 }, SeedCase { "ocean", 0x2E6B8A },
        SeedCase { "sunset", 0xC4563A }, SeedCase { "pureRed", 0xFF0000 },
        SeedCase { "pureBlue", 0x0000FF }, SeedCase { "yellow", 0xFFEB3B }),
    [](const auto &info) { return std::string(info.param.name); });

// Roles are compared with a palette built here from the seed's hue and chroma 36. This is not the
// palette of the primary rows above, which use the seed's own chroma: there tone 40 is 0x6750A4,
// here it is about 0x65558F.
TEST(SeedScheme, TonalSpotRolesTakeTheirTonesPerBrightness)
{
    const auto light = ui::ColorScheme::fromSeed(kBaselineSeed, ui::Brightness::Light);
    const auto dark = ui::ColorScheme::fromSeed(kBaselineSeed, ui::Brightness::Dark);
    const TonalPalette primary(ui::Hct::fromColor(kBaselineSeed).hue(), 36.0);
    EXPECT_EQ(light.primary, primary.tone(40));
    EXPECT_EQ(light.primaryContainer, primary.tone(90));
    EXPECT_EQ(dark.primary, primary.tone(80));
    EXPECT_EQ(dark.onPrimary, primary.tone(20));
    EXPECT_EQ(dark.primaryContainer, primary.tone(30));
    // The light scheme's inverse primary is the dark scheme's primary, tone 80, so a change to one
    // must be made to the other.
    EXPECT_EQ(light.inversePrimary, dark.primary);
    // The published tonal-spot primary of this seed.
    EXPECT_LE(channelDistance(light.primary, QColor(0x65, 0x55, 0x8F)), 1);
    // Surfaces are checked by tone alone, since their hue and chroma are not fixed by this test.
    EXPECT_NEAR(ui::Hct::fromColor(light.surface).tone(), 98, 0.6);
    EXPECT_NEAR(ui::Hct::fromColor(dark.surface).tone(), 6, 0.6);
    EXPECT_NEAR(ui::Hct::fromColor(light.surfaceContainerHighest).tone(), 90, 0.6);
    EXPECT_NEAR(ui::Hct::fromColor(dark.surfaceContainerHighest).tone(), 22, 0.6);
    EXPECT_EQ(light.error, TonalPalette(25, 84).tone(40));
}

// The light baseline is kept written out: it must stay the scheme its seed makes.
TEST(SeedScheme, BaselineIsTheSchemeOfTheBaselineSeed)
{
    for (auto brightness : { ui::Brightness::Light, ui::Brightness::Dark }) {
        // There is no tolerance here: a change to what fromSeed gives this seed must be carried
        // into the written colours exactly, even by one unit.
        EXPECT_EQ(ui::ColorScheme::baseline(brightness),
            ui::ColorScheme::fromSeed(kBaselineSeed, brightness));
    }
}

TEST(SeedScheme, EveryRoleIsSetInBothBrightnesses)
{
    for (auto brightness : { ui::Brightness::Light, ui::Brightness::Dark }) {
        const auto s = ui::ColorScheme::fromSeed(QColor(0x2E, 0x6B, 0x8A), brightness);
        // A default-made QColor is invalid, so a role that fromSeed forgets is caught here. The
        // list is kept by hand: a role added to ColorScheme is checked only once it is added here
        // too.
        for (const QColor &c :
            { s.primary, s.onPrimary, s.primaryContainer, s.onPrimaryContainer, s.primaryFixed,
                s.primaryFixedDim, s.onPrimaryFixed, s.onPrimaryFixedVariant, s.secondary,
                s.onSecondary, s.secondaryContainer, s.onSecondaryContainer, s.tertiary,
                s.onTertiary, s.tertiaryContainer, s.onTertiaryContainer, s.error, s.onError,
                s.errorContainer, s.onErrorContainer, s.surface, s.onSurface, s.surfaceVariant,
                s.onSurfaceVariant, s.surfaceDim, s.surfaceBright, s.surfaceContainerLowest,
                s.surfaceContainerLow, s.surfaceContainer, s.surfaceContainerHigh,
                s.surfaceContainerHighest, s.outline, s.outlineVariant, s.inverseSurface,
                s.onInverseSurface, s.inversePrimary, s.shadow, s.scrim, s.surfaceTint }) {
            EXPECT_TRUE(c.isValid());
        }
    }
}

TEST(Hct, ExtremeTonesAreBlackAndWhite)
{
    // At tones 0 and 100 the tone decides alone; the hue of 120 and the chroma of 50 asked for
    // have no effect.
    EXPECT_EQ(ui::Hct::toColor(120, 50, 0), QColor(0, 0, 0));
    EXPECT_EQ(ui::Hct::toColor(120, 50, 100), QColor(255, 255, 255));
    const ui::Hct grey = ui::Hct::fromColor(ui::Hct::toColor(0, 0, 50));
    EXPECT_NEAR(grey.tone(), 50, 0.6);
    // The grey has been through 8-bit channels, so a little chroma may be read back even though 0
    // was asked for.
    EXPECT_LT(grey.chroma(), 3);
}

} // namespace
