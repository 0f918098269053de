/*
 * Builds the light and dark themes from an optional seed colour and the two scales. Both entry
 * points go through `build`, which picks a colour scheme, derives the kit's theme from it,
 * replaces the text styles, and then lets the style functions overwrite component settings in
 * place. Those functions take the brightness from the scheme itself. Some component colours follow
 * the scheme and so the seed, while others are fixed brand constants that stay the same under any
 * seed.
 */
#include "core/theme/app_theme.h"

#include "core/theme/argb.h"
#include "core/theme/radius_scale_theme.h"

namespace {

using ui::Brightness;

// The same value as `AppTheme::brandSeed`, which `schemeFor` compares seeds with; changing one
// without the other would separate the brand scheme from the seed that selects it.
constexpr QRgb kNavy = 0xFF22384F;
constexpr QRgb kBrass = 0xFFD8A945;
constexpr QRgb kInk = 0xFF151D27;
constexpr QRgb kSlate = 0xFF5C6875;
constexpr QRgb kBrick = 0xFFA63A2B;
constexpr QRgb kNightField = 0xFF0F1A26;
constexpr QRgb kDarkLine = 0xFF2E4258;
constexpr QRgb kSand = 0xFFE3D9C4;
constexpr QRgb kSilver = 0xFFB3B3B3;

QColor white()
{
    return argb(0xFFFFFFFF);
}

// Starts from the baseline scheme, so a role not assigned here keeps its baseline colour. The
// brightness comes from there too, and the style functions later branch on it.
ui::ColorScheme brandLightScheme()
{
    ui::ColorScheme s = ui::ColorScheme::baseline(Brightness::Light);
    s.primary = argb(kNavy);
    s.onPrimary = white();
    s.primaryContainer = argb(0xFFF1EBDF);
    s.onPrimaryContainer = argb(kInk);
    s.secondary = argb(0xFFB27F1B);
    s.onSecondary = white();
    s.secondaryContainer = argb(0xFFF4E7C6);
    s.onSecondaryContainer = argb(kInk);
    s.error = argb(kBrick);
    s.onError = white();
    s.surface = white();
    s.onSurface = argb(kInk);
    s.surfaceDim = argb(kSand);
    s.surfaceBright = white();
    s.surfaceContainerLowest = white();
    s.surfaceContainerLow = argb(0xFFF6F2EA);
    s.surfaceContainer = argb(0xFFF1EBDF);
    s.surfaceContainerHigh = argb(0xFFEBE3D3);
    s.surfaceContainerHighest = argb(kSand);
    s.onSurfaceVariant = argb(kSlate);
    s.outline = argb(0xFF8A8273);
    s.outlineVariant = argb(kSand);
    s.background = white();
    s.onBackground = argb(0xFF000000);
    return s;
}

ui::ColorScheme brandDarkScheme()
{
    ui::ColorScheme s = ui::ColorScheme::baseline(Brightness::Dark);
    s.primary = argb(kBrass);
    s.onPrimary = argb(kInk);
    s.primaryContainer = argb(kNavy);
    s.onPrimaryContainer = white();
    s.secondary = argb(0xFFF4E7C6);
    s.onSecondary = argb(kInk);
    s.secondaryContainer = argb(0xFFB27F1B);
    s.onSecondaryContainer = argb(kInk);
    s.error = argb(kBrick);
    s.onError = white();
    s.surface = argb(0xFF172536);
    s.onSurface = white();
    s.surfaceDim = argb(kNightField);
    s.surfaceBright = argb(kDarkLine);
    s.surfaceContainerLowest = argb(0xFF0B141D);
    s.surfaceContainerLow = argb(0xFF13202F);
    s.surfaceContainer = argb(0xFF172536);
    s.surfaceContainerHigh = argb(0xFF1F3044);
    s.surfaceContainerHighest = argb(kDarkLine);
    s.onSurfaceVariant = argb(kSilver);
    s.outline = argb(0xFF5C6F84);
    s.outlineVariant = argb(kDarkLine);
    s.background = argb(0xFF121212);
    s.onBackground = white();
    return s;
}

// The comparison covers alpha as well: 0xFF22384F selects the brand scheme, while the same navy at
// half alpha, 0x8022384F, goes through `fromSeed` like any other colour.
ui::ColorScheme schemeFor(const std::optional<QColor> &seed, Brightness brightness)
{
    if (!seed || seed->rgba() == AppTheme::brandSeed)
        return brightness == Brightness::Dark ? brandDarkScheme() : brandLightScheme();
    return ui::ColorScheme::fromSeed(*seed, brightness);
}

// In the light theme `darkColor` is ignored and the style keeps the colour that `ui::textStyle`
// gave it.
ui::TextStyle archivo(qreal size, int weight, qreal letterSpacing, bool dark, QRgb darkColor)
{
    ui::TextStyle style = ui::textStyle(size, weight, letterSpacing);
    if (dark)
        style.color = argb(darkColor);
    return style;
}

// In the dark theme the two smallest supporting styles, `bodySmall` and `labelSmall`, are silver
// and the rest are white. Sizes and letter spacing are not affected by the user's scales.
ui::TextTheme typeScale(bool dark)
{
    constexpr QRgb w = 0xFFFFFFFF;
    ui::TextTheme t;
    t.displayLarge = archivo(57, 800, -0.25, dark, w);
    t.displayMedium = archivo(45, 800, 0, dark, w);
    t.displaySmall = archivo(36, 800, 0, dark, w);
    t.headlineLarge = archivo(32, 700, 0, dark, w);
    t.headlineMedium = archivo(28, 700, 0, dark, w);
    t.headlineSmall = archivo(24, 700, 0, dark, w);
    t.titleLarge = archivo(22, 700, 0, dark, w);
    t.titleMedium = archivo(16, 500, 0.15, dark, w);
    t.titleSmall = archivo(14, 500, 0.1, dark, w);
    t.bodyLarge = archivo(16, 400, 0.5, dark, w);
    t.bodyMedium = archivo(14, 400, 0.25, dark, w);
    t.bodySmall = archivo(12, 400, 0.4, dark, kSilver);
    t.labelLarge = archivo(14, 500, 0.1, dark, w);
    t.labelMedium = archivo(12, 500, 0.5, dark, w);
    t.labelSmall = archivo(11, 500, 0.5, dark, kSilver);
    return t;
}

// The user's scales as the builders apply them; paddings land on whole pixels.
struct Scales {
    // Both are plain factors, 1.0 leaving a value unchanged. With a padding scale of 1.1,
    // `pad(24)` is 26.4 rounded to 26; with a radius scale of 1.1, `corner(12)` stays fractional
    // at 13.2.
    double padding;
    double radius;

    [[nodiscard]] int pad(int value) const { return qRound(value * padding); }
    [[nodiscard]] qreal corner(qreal value) const { return value * radius; }
};

// Sets the shared shape first, then the colours of single kinds. The text button gets the radius
// but keeps the kit's padding.
void styleButtons(ui::ButtonThemes &b, const ui::ColorScheme &s, const Scales &k)
{
    const bool dark = s.brightness == Brightness::Dark;
    const QMargins padding(k.pad(24), k.pad(4), k.pad(24), k.pad(4));
    const qreal radius = k.corner(8);
    // Taken from the brand constants, not from `s.primary`, so a seed colour does not change the
    // elevated, outlined and text buttons coloured with it below.
    const QColor brand = argb(dark ? kBrass : kNavy);
    for (ui::ButtonStyle *style : { &b.elevated, &b.filled, &b.tonal, &b.outlined }) {
        style->padding = padding;
        style->radius = radius;
    }
    // The outlined button is left out: its light background is white, where a white overlay would
    // not show.
    for (ui::ButtonStyle *style : { &b.elevated, &b.filled, &b.tonal })
        style->overlay = white();
    b.elevated.background = brand;
    b.elevated.foreground = dark ? argb(kInk) : white();
    b.outlined.foreground = brand;
    b.outlined.background = dark ? argb(kNightField) : white();
    b.outlined.border = ui::withAlpha(brand, 0.5);
    b.text.foreground = brand;
    b.text.radius = radius;
}

// Fields are filled in both themes. The resting border follows the scheme in the dark theme and is
// translucent slate in the light one, while the focused border is a brand colour in both.
void styleInput(ui::InputTheme &in, const ui::ColorScheme &s, const Scales &k)
{
    const bool dark = s.brightness == Brightness::Dark;
    in.radius = k.corner(12);
    in.border = dark ? s.outlineVariant : ui::withAlpha(argb(kSlate), 0.3);
    in.focusedBorder = argb(dark ? kBrass : kNavy);
    in.focusedBorderWidth = 2;
    // The dark theme keeps the error border that the kit's theme came with.
    if (!dark)
        in.errorBorder = argb(kBrick);
    in.filled = true;
    in.fill = dark ? argb(kNightField) : white();
    const int pad = k.pad(16);
    in.contentPadding = QMargins(pad, pad, pad, pad);
    in.helperSize = 11;
    in.helperColor = dark ? argb(kSilver) : ui::withAlpha(argb(kSlate), 0.75);
    in.helperMaxLines = 3;
}

// Chip labels copy `labelMedium` from `text`, so the type scale must already be in place when this
// runs. Selected states use scheme roles and therefore follow the seed.
void styleSelection(
    ui::ComponentThemes &c, const ui::ColorScheme &s, const ui::TextTheme &text, const Scales &k)
{
    const bool dark = s.brightness == Brightness::Dark;
    c.chip.background = ui::withAlpha(s.surfaceContainerLow, 0.55);
    c.chip.selectedBackground = s.primaryContainer;
    c.chip.showCheckmark = false;
    // Fixed pixels: the user's padding scale does not reach chips, though the radius scale does.
    c.chip.padding = QMargins(8, 4, 8, 4);
    c.chip.border = s.outlineVariant;
    c.chip.radius = k.corner(100);
    c.chip.labelStyle = text.labelMedium;
    c.chip.label = s.onSurface;
    c.chip.selectedLabel = s.onPrimaryContainer;
    c.chip.selectedLabelWeight = 600;
    c.chip.icon = s.onSurfaceVariant;

    // Mostly transparent primary, so the selected segment is a tint while its text below uses the
    // full colour.
    c.segmentedButton.selectedBackground = ui::withAlpha(s.primary, 0.18);
    c.segmentedButton.background = dark ? argb(kNightField) : white();
    c.segmentedButton.selectedForeground = s.primary;
    c.segmentedButton.foreground = s.onSurfaceVariant;
    c.segmentedButton.border = s.outlineVariant;

    c.radio.fill = s.primary;
}

// Backgrounds come from the scheme's surface, so cards, menus, dialogs and sheets share one
// ground.
void styleSurfaces(ui::ComponentThemes &c, const ui::ColorScheme &s, const Scales &k)
{
    const bool dark = s.brightness == Brightness::Dark;
    // One edge colour for cards, menus, dialogs and snack bars, chosen by brightness alone and so
    // independent of the seed.
    const QColor side = argb(dark ? kDarkLine : kSand);

    c.card.color = s.surface;
    c.card.border = side;
    c.card.borderWidth = 1;
    c.card.radius = k.corner(12);

    c.fab.background = argb(dark ? kBrass : kNavy);
    c.fab.foreground = dark ? argb(kInk) : white();
    c.fab.radius = k.corner(16);

    c.divider.color
        = dark ? ui::withAlpha(s.outlineVariant, 0.5) : ui::withAlpha(argb(kSlate), 0.2);
    c.divider.thickness = 1;

    c.listTile.subtitleSize = 12;
    c.listTile.subtitle = dark ? argb(kSilver) : ui::withAlpha(argb(kSlate), 0.75);

    c.menu.background = s.surface;
    c.menu.border = side;
    c.menu.radius = k.corner(12);
    c.menu.verticalPadding = 4;

    c.dialog.background = s.surface;
    c.dialog.border = side;
    c.dialog.radius = k.corner(28);

    c.bottomSheet.background = s.surface;
    c.bottomSheet.radius = k.corner(16);

    c.navigation.background = s.surface;

    c.snackBar.background = s.surface;
    c.snackBar.action = s.primary;
    c.snackBar.content = s.onSurface;
    c.snackBar.border = side;
    c.snackBar.radius = k.corner(12);
    c.snackBar.closeIcon = s.onSurfaceVariant;
}

// The order matters: the scheme comes first because the kit's theme is derived from it, and the
// text styles are replaced before `styleSelection` reads them. The style functions come last so
// that their values win over the kit's defaults.
ui::Theme build(const std::optional<QColor> &seedColor, Brightness brightness, double paddingScale,
    double radiusScale)
{
    ui::Theme theme = ui::Theme::fromScheme(schemeFor(seedColor, brightness));
    theme.text = typeScale(brightness == Brightness::Dark);
    const Scales scales { paddingScale, radiusScale };
    styleButtons(theme.components.buttons, theme.colors, scales);
    styleInput(theme.components.input, theme.colors, scales);
    styleSelection(theme.components, theme.colors, theme.text, scales);
    styleSurfaces(theme.components, theme.colors, scales);
    // Stores the raw factor in the theme, where `RadiusScaleTheme::of` finds it for corners drawn
    // outside the component themes.
    theme.extensions.set(RadiusScaleTheme { radiusScale });
    return theme;
}

} // namespace

ui::Theme AppTheme::lightTheme(
    const std::optional<QColor> &seedColor, double paddingScale, double radiusScale)
{
    return build(seedColor, Brightness::Light, paddingScale, radiusScale);
}

ui::Theme AppTheme::darkTheme(
    const std::optional<QColor> &seedColor, double paddingScale, double radiusScale)
{
    return build(seedColor, Brightness::Dark, paddingScale, radiusScale);
}
