#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRect>
#include <QRectF>

class QPainter;

namespace ui {

struct Theme;

inline constexpr qreal kHoverOpacity = 0.08;
inline constexpr qreal kFocusOpacity = 0.10;
inline constexpr qreal kPressedOpacity = 0.10;
inline constexpr qreal kDisabledContentOpacity = 0.38;
inline constexpr qreal kDisabledContainerOpacity = 0.12;

/// A rounded rectangle whose radius never exceeds half the shorter side.
QPainterPath roundedPath(const QRectF &rect, qreal radius);
/// Strokes the path with the painter's pen as drawPath() does, pixel for pixel. A pen one pixel
/// wide, unscaled, is drawn tile by tile over `area` (where the path lies, in the painter's
/// coordinates), so that the raster engine blends each run of a translucent line on this thread:
/// a run of a hundred pixels or more, such as the side of an outline along a widget's edge, it
/// would split across its drawing threads and wait for them.
void strokeOnThisThread(QPainter &painter, const QPainterPath &path, const QRect &area);
/// The ring that shows keyboard focus, drawn just outside the shape.
void paintFocusRing(QPainter &painter, const QRectF &shape, qreal radius, const Theme &theme);
/// The translucent layer of the content colour that shows hover, focus and press.
void paintStateLayer(
    QPainter &painter, const QPainterPath &shape, const QColor &content, qreal opacity);

} // namespace ui
