#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QPainter;

/// The whole pixels `text` needs in `font` to be drawn without an ellipsis.
[[nodiscard]] int invoiceTextWidth(const QFont &font, const QString &text);
/// Draws `text` in `font` into `box`, ending in an ellipsis where it does not fit.
void drawInvoiceText(QPainter &painter, const QRect &box, const QString &text, const QFont &font,
    Qt::Alignment alignment);
