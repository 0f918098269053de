/*
 * Derives border and fill colours from a tint by setting its opacity, and takes the untinted ones
 * from the palette or colour scheme.
 */
#include "presentation/common/widgets/app_glass.h"

#include "core/theme/tv_colors.h"

namespace {

QColor atAlpha(QColor color, qreal alpha)
{
    // Replaces the tint's own alpha instead of scaling it, so a translucent tint gives the same
    // result as an opaque one.
    color.setAlphaF(alpha);
    return color;
}

} // namespace

namespace AppGlass {

QColor tintBorder(const QColor &tint)
{
    return atAlpha(tint, 0.52);
}

QColor tintFill(const QColor &tint, ui::Brightness brightness)
{
    return atAlpha(tint, brightness == ui::Brightness::Dark ? 0.32 : 0.24);
}

ui::CardTheme tintedCardShape(const ui::CardTheme &card, const QColor &tint)
{
    ui::CardTheme tinted = card;
    tinted.border = tintBorder(tint);
    // Taken from a default-constructed theme, so a width set on `card` is not carried over.
    tinted.borderWidth = ui::CardTheme {}.borderWidth;
    return tinted;
}

QColor border(ui::Brightness brightness)
{
    return TvColors::of(brightness)[u"line"];
}

QColor surfaceFill(const ui::ColorScheme &scheme)
{
    return scheme.surface;
}

QColor ground(ui::Brightness brightness)
{
    return TvColors::of(brightness)[u"ground"];
}

} // namespace AppGlass
