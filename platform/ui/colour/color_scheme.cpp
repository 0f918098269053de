/*
 * Turns one seed colour into a full set of interface colours for light or dark. The seed fixes a
 * group of tonal palettes, and each role is one of those palettes read at a tone picked by
 * brightness. fromSeed() does this work on every call, while baseline() answers from written-out
 * values for light and from a scheme computed once for dark. The tones, the palettes and the
 * written-out values describe the same design, so they have to change together.
 */
#include "ui/colour/color_scheme.h"

#include "ui/colour/hct.h"
#include "ui/colour/tonal_palette.h"

#include <cmath>

namespace ui {
namespace {

// The dark baseline is computed from this, but the light one is literal, so a new seed also needs
// new values in baselineLight().
const QColor kBaselineSeed(0x67, 0x50, 0xA4);

// Tone of each role in a light and a dark scheme.
struct RoleTones {
    double light;
    double dark;
    [[nodiscard]] double of(Brightness b) const { return b == Brightness::Light ? light : dark; }
};

// Each pair is { light, dark }. Text keeps its distance from its fill: an accent at 40 carries
// text at 100 in light, and one at 80 carries text at 20 in dark, 60 tones apart both times. The
// fixed roles repeat one number, so they look the same in both brightnesses.
constexpr RoleTones kAccent { 40, 80 }, kOnAccent { 100, 20 }, kContainer { 90, 30 },
    kOnContainer { 10, 90 }, kFixed { 90, 90 }, kFixedDim { 80, 80 }, kOnFixed { 10, 10 },
    kOnFixedVariant { 30, 30 };

// tonalSpotPalettes() fills this by position and the members share one type, so reordering them
// here alone would swap palettes without a compile error.
struct Palettes {
    TonalPalette primary, secondary, tertiary, neutral, neutralVariant, error;
};

// Only the seed's hue survives; its chroma and tone are dropped. Two seeds of equal hue give equal
// schemes, and the primary need not match the seed: 6750A4 gives 65558F in light.
Palettes tonalSpotPalettes(const QColor &seed)
{
    const Hct source = Hct::fromColor(seed);
    const double hue = source.hue();
    // The second number is chroma, from 36 for the primary down to 6 for the nearly grey neutral.
    // The tertiary hue lies 60 degrees further on and wraps, so 320 becomes 20. Error keeps hue 25
    // whatever the seed.
    return { TonalPalette(hue, 36.0), TonalPalette(hue, 16.0),
        TonalPalette(std::fmod(hue + 60.0, 360.0), 24.0), TonalPalette(hue, 6.0),
        TonalPalette(hue, 8.0), TonalPalette(25.0, 84.0) };
}

// fromSeed(kBaselineSeed, Brightness::Light), written out: every light start needs it before its
// first frame, and working it out takes a few milliseconds.
ColorScheme baselineLight()
{
    // A role not set here would stay an invalid QColor, so one added to fromSeed() needs its value
    // here too. Roles sharing a palette and tone share a value: primaryFixedDim and inversePrimary
    // are both the primary at tone 80, CFBDFE.
    ColorScheme s;
    s.brightness = Brightness::Light;
    s.primary = QColor::fromRgba(0xFF65558F);
    s.onPrimary = QColor::fromRgba(0xFFFFFFFF);
    s.primaryContainer = QColor::fromRgba(0xFFE9DDFF);
    s.onPrimaryContainer = QColor::fromRgba(0xFF201047);
    s.primaryFixed = QColor::fromRgba(0xFFE9DDFF);
    s.primaryFixedDim = QColor::fromRgba(0xFFCFBDFE);
    s.onPrimaryFixed = QColor::fromRgba(0xFF201047);
    s.onPrimaryFixedVariant = QColor::fromRgba(0xFF4D3D75);
    s.secondary = QColor::fromRgba(0xFF625B71);
    s.onSecondary = QColor::fromRgba(0xFFFFFFFF);
    s.secondaryContainer = QColor::fromRgba(0xFFE8DEF8);
    s.onSecondaryContainer = QColor::fromRgba(0xFF1E192B);
    s.secondaryFixed = QColor::fromRgba(0xFFE8DEF8);
    s.secondaryFixedDim = QColor::fromRgba(0xFFCBC2DB);
    s.onSecondaryFixed = QColor::fromRgba(0xFF1E192B);
    s.onSecondaryFixedVariant = QColor::fromRgba(0xFF4A4458);
    s.tertiary = QColor::fromRgba(0xFF7E5260);
    s.onTertiary = QColor::fromRgba(0xFFFFFFFF);
    s.tertiaryContainer = QColor::fromRgba(0xFFFFD9E3);
    s.onTertiaryContainer = QColor::fromRgba(0xFF31101D);
    s.tertiaryFixed = QColor::fromRgba(0xFFFFD9E3);
    s.tertiaryFixedDim = QColor::fromRgba(0xFFEFB8C8);
    s.onTertiaryFixed = QColor::fromRgba(0xFF31101D);
    s.onTertiaryFixedVariant = QColor::fromRgba(0xFF633B48);
    s.error = QColor::fromRgba(0xFFBA1A1A);
    s.onError = QColor::fromRgba(0xFFFFFFFF);
    s.errorContainer = QColor::fromRgba(0xFFFFDAD6);
    s.onErrorContainer = QColor::fromRgba(0xFF410002);
    s.surface = QColor::fromRgba(0xFFFDF7FF);
    s.onSurface = QColor::fromRgba(0xFF1D1B20);
    s.surfaceVariant = QColor::fromRgba(0xFFE7E0EB);
    s.onSurfaceVariant = QColor::fromRgba(0xFF49454E);
    s.surfaceDim = QColor::fromRgba(0xFFDED8E0);
    s.surfaceBright = QColor::fromRgba(0xFFFDF7FF);
    s.surfaceContainerLowest = QColor::fromRgba(0xFFFFFFFF);
    s.surfaceContainerLow = QColor::fromRgba(0xFFF8F2FA);
    s.surfaceContainer = QColor::fromRgba(0xFFF2ECF4);
    s.surfaceContainerHigh = QColor::fromRgba(0xFFECE6EE);
    s.surfaceContainerHighest = QColor::fromRgba(0xFFE6E0E9);
    s.outline = QColor::fromRgba(0xFF7A757F);
    s.outlineVariant = QColor::fromRgba(0xFFCAC4CF);
    s.inverseSurface = QColor::fromRgba(0xFF322F35);
    s.onInverseSurface = QColor::fromRgba(0xFFF5EFF7);
    s.inversePrimary = QColor::fromRgba(0xFFCFBDFE);
    s.shadow = QColor::fromRgba(0xFF000000);
    s.scrim = QColor::fromRgba(0xFF000000);
    s.surfaceTint = QColor::fromRgba(0xFF65558F);
    s.background = QColor::fromRgba(0xFFFDF7FF);
    s.onBackground = QColor::fromRgba(0xFF1D1B20);
    return s;
}

} // namespace

ColorScheme ColorScheme::fromSeed(const QColor &seed, Brightness b)
{
    const Palettes p = tonalSpotPalettes(seed);
    const bool light = b == Brightness::Light;
    // Picks the neutral palette's tone for this brightness, for roles whose pair of tones is not
    // in the shared constants.
    auto n = [&](double lightTone, double darkTone) {
        return p.neutral.tone(light ? lightTone : darkTone);
    };
    ColorScheme s;
    s.brightness = b;
    s.primary = p.primary.tone(kAccent.of(b));
    s.onPrimary = p.primary.tone(kOnAccent.of(b));
    s.primaryContainer = p.primary.tone(kContainer.of(b));
    s.onPrimaryContainer = p.primary.tone(kOnContainer.of(b));
    s.primaryFixed = p.primary.tone(kFixed.of(b));
    s.primaryFixedDim = p.primary.tone(kFixedDim.of(b));
    s.onPrimaryFixed = p.primary.tone(kOnFixed.of(b));
    s.onPrimaryFixedVariant = p.primary.tone(kOnFixedVariant.of(b));
    s.secondary = p.secondary.tone(kAccent.of(b));
    s.onSecondary = p.secondary.tone(kOnAccent.of(b));
    s.secondaryContainer = p.secondary.tone(kContainer.of(b));
    s.onSecondaryContainer = p.secondary.tone(kOnContainer.of(b));
    s.secondaryFixed = p.secondary.tone(kFixed.of(b));
    s.secondaryFixedDim = p.secondary.tone(kFixedDim.of(b));
    s.onSecondaryFixed = p.secondary.tone(kOnFixed.of(b));
    s.onSecondaryFixedVariant = p.secondary.tone(kOnFixedVariant.of(b));
    s.tertiary = p.tertiary.tone(kAccent.of(b));
    s.onTertiary = p.tertiary.tone(kOnAccent.of(b));
    s.tertiaryContainer = p.tertiary.tone(kContainer.of(b));
    s.onTertiaryContainer = p.tertiary.tone(kOnContainer.of(b));
    s.tertiaryFixed = p.tertiary.tone(kFixed.of(b));
    s.tertiaryFixedDim = p.tertiary.tone(kFixedDim.of(b));
    s.onTertiaryFixed = p.tertiary.tone(kOnFixed.of(b));
    s.onTertiaryFixedVariant = p.tertiary.tone(kOnFixedVariant.of(b));
    s.error = p.error.tone(kAccent.of(b));
    s.onError = p.error.tone(kOnAccent.of(b));
    s.errorContainer = p.error.tone(kContainer.of(b));
    s.onErrorContainer = p.error.tone(kOnContainer.of(b));
    s.surface = n(98, 6);
    s.onSurface = n(10, 90);
    s.surfaceVariant = p.neutralVariant.tone(light ? 90 : 30);
    s.onSurfaceVariant = p.neutralVariant.tone(light ? 30 : 80);
    // Dim and bright bracket the plain surface: in light, bright equals it at 98 and dim drops to
    // 87; in dark, dim equals it at 6 and bright rises to 24.
    s.surfaceDim = n(87, 6);
    s.surfaceBright = n(98, 24);
    // The containers step away from the lowest one in opposite directions: down from 100 to 90 in
    // light, up from 4 to 22 in dark.
    s.surfaceContainerLowest = n(100, 4);
    s.surfaceContainerLow = n(96, 10);
    s.surfaceContainer = n(94, 12);
    s.surfaceContainerHigh = n(92, 17);
    s.surfaceContainerHighest = n(90, 22);
    s.outline = p.neutralVariant.tone(light ? 50 : 60);
    s.outlineVariant = p.neutralVariant.tone(light ? 80 : 30);
    s.inverseSurface = n(20, 90);
    s.onInverseSurface = n(95, 20);
    // The accent tones swapped, because this colour sits on inverseSurface, which is dark in a
    // light scheme and light in a dark one.
    s.inversePrimary = p.primary.tone(light ? 80 : 40);
    s.shadow = p.neutral.tone(0);
    s.scrim = p.neutral.tone(0);
    // These three copy finished roles, so they must stay below the lines that set primary, surface
    // and onSurface.
    s.surfaceTint = s.primary;
    s.background = s.surface;
    s.onBackground = s.onSurface;
    return s;
}

ColorScheme ColorScheme::baseline(Brightness brightness)
{
    if (brightness == Brightness::Light)
        return baselineLight();
    // Worked out when first asked for: a light start never pays for the dark scheme.
    static const ColorScheme dark = fromSeed(kBaselineSeed, Brightness::Dark);
    // Returned by value, so callers can alter their copy without touching the shared one.
    return dark;
}

} // namespace ui
