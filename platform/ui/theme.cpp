/*
 * Builds themes, with each factory going through `fromScheme`, which adds the loaded fonts to the
 * defaults.
 */
#include "ui/theme.h"

#include "ui/typography/fonts.h"

namespace ui {

Theme Theme::fromScheme(const ColorScheme &scheme)
{
    Theme t;
    t.colors = scheme;
    const LoadedFonts &fonts = loadFonts();
    t.fontFamily = fonts.text;
    t.iconFontFamily = fonts.icons;
    return t;
}

Theme Theme::light()
{
    return fromScheme(ColorScheme::baseline(Brightness::Light));
}

Theme Theme::dark()
{
    return fromScheme(ColorScheme::baseline(Brightness::Dark));
}

Theme Theme::fromSeed(const QColor &seed, Brightness brightness)
{
    return fromScheme(ColorScheme::fromSeed(seed, brightness));
}

QColor withAlpha(const QColor &color, qreal opacity)
{
    QColor c = color;
    // Opacity scales the alpha the colour already has: 0.5 of a colour at 0.5 gives 0.25.
    c.setAlphaF(float(qBound(0.0, opacity, 1.0) * color.alphaF()));
    return c;
}

} // namespace ui
