#pragma once

#include "ui/colour/color_scheme.h"
#include "ui/component_themes.h"

#include <QColor>

/// The colour rules of the glass look: flat surfaces on the ground colour, thin lines, tints.
namespace AppGlass {

/// The tint as the border of a tinted surface.
QColor tintBorder(const QColor &tint);
/// The tint as the fill of a tinted surface; stronger in the dark theme.
QColor tintFill(const QColor &tint, ui::Brightness brightness);
/// The theme's card shape with its border in `tintBorder` of the tint, at the usual width.
ui::CardTheme tintedCardShape(const ui::CardTheme &card, const QColor &tint);
/// The line between glass surfaces (the palette's line colour).
QColor border(ui::Brightness brightness);
/// The fill of a glass surface.
QColor surfaceFill(const ui::ColorScheme &scheme);
/// The ground behind every page.
QColor ground(ui::Brightness brightness);

} // namespace AppGlass
