/*
 * Measures and draws single lines of text for painted rows. The width is rounded up to a whole
 * pixel, so a box of that width does not fall short by a fraction.
 */
#include "presentation/features/billing/invoice_page/invoice_painted_rows.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

int invoiceTextWidth(const QFont &font, const QString &text)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

void drawInvoiceText(QPainter &painter, const QRect &box, const QString &text, const QFont &font,
    Qt::Alignment alignment)
{
    painter.setFont(font);
    painter.drawText(box, int(alignment),
        QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(0, box.width())));
}
