#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QString>

class QPainter;

namespace ui {

/// Whether the icon font has a glyph for this name (the name shapes to a single ligature).
bool iconFontDraws(const QString &name);

/// The name itself, or for a name the icon font has no glyph for, the nearest one it has.
QString drawableIconName(const QString &name);

/// Paints the Material icon of this name (its ligature in the icon font) centred in the box.
void paintIcon(QPainter &painter, const QRectF &box, const QString &name, const QColor &color);

/// The named icon as a QIcon for plain Qt widgets (menus, tool buttons, window icons).
QIcon icon(const QString &name, const QColor &color, int size = 24);

} // namespace ui
