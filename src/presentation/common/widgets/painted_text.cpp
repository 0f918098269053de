/*
 * Measures and draws single pieces of text with the same font metrics, shortening what is too
 * wide.
 */
#include "presentation/common/widgets/painted_text.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

int paintedTextWidth(const QFont &font, const QString &text)
{
    // Rounded up, as a width of 41.2 cut to 41 would bring on the ellipsis.
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

void drawPaintedText(QPainter &painter, const QRect &box, const QString &text, const QFont &font,
    const QColor &colour, Qt::Alignment alignment)
{
    painter.setPen(colour);
    painter.setFont(font);
    painter.drawText(box, int(alignment),
        QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(0, box.width())));
}
