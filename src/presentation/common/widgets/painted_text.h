#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QColor;
class QPainter;

// Text of a widget that paints its rows itself: measured and drawn the same way, so that what
// is measured to fit is drawn whole.

/// The whole pixels `text` needs in `font` to be drawn without an ellipsis.
[[nodiscard]] int paintedTextWidth(const QFont &font, const QString &text);
/// Draws `text` in `font` and `colour` into `box`, ending in an ellipsis where it does not fit.
void drawPaintedText(QPainter &painter, const QRect &box, const QString &text, const QFont &font,
    const QColor &colour, Qt::Alignment alignment);
