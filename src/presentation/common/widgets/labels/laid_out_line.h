#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <Qt>

class QPainter;
class QRectF;

/// One line of plain text shaped once and painted as often as asked, where QPainter::drawText
/// would shape it again at every paint. It paints at the place drawText gives the same text in
/// the same rectangle, so a cell painted either way looks the same.
class LaidOutLine {
public:
    /// Whether the line can stand for drawText: one line of left-to-right text.
    [[nodiscard]] static bool canHold(const QString &text);

    /// Paints `text` aligned in `rect` and clipped to it, in the painter's font and pen; the
    /// text is shaped again only when it or the font differs from the last paint.
    void paint(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QString &text);

private:
    void layOut(const QString &text, const QFont &font);

    QString _text;
    QFont _font;
    QTextLayout _layout;
    bool _laidOut = false;
};
