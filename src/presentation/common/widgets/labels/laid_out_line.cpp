/*
 * Keeps one shaped line between paints and places it in a rectangle by its alignment. The work is
 * split in two: layOut shapes the text and leaves the line at the origin, and paint adds the
 * offset, so a new rectangle or alignment costs no shaping. paint does not check the text itself,
 * so callers ask canHold first.
 */
#include "presentation/common/widgets/labels/laid_out_line.h"

#include <QPainter>
#include <QTextLine>
#include <QTextOption>

namespace {

// Wider than any line, as drawText lays out a line that does not wrap.
constexpr qreal kUnboundedWidth = 0x01000000;

bool readsRightToLeft(QChar::Direction direction)
{
    switch (direction) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
    // Arabic digits count too, as their place in a line follows the bidirectional rules.
    case QChar::DirAN:
        return true;
    default:
        return false;
    }
}

} // namespace

bool LaidOutLine::canHold(const QString &text)
{
    for (const QChar unit : text) {
        if (unit == u'\n' || unit == u'\r' || unit == u'\t' || unit == QChar::LineSeparator
            || unit == QChar::ParagraphSeparator || readsRightToLeft(unit.direction()))
            return false;
    }
    return true;
}

void LaidOutLine::layOut(const QString &text, const QFont &font)
{
    _text = text;
    _font = font;
    _layout.clearLayout();
    _layout.setText(text);
    _layout.setFont(font);
    // The options drawText gives a line it does not wrap, left to right.
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    _layout.setTextOption(option);
    // Keeps the shaped glyphs after endLayout, so that later draws reuse them.
    _layout.setCacheEnabled(true);
    _layout.beginLayout();
    QTextLine line = _layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(kUnboundedWidth);
        line.setPosition(QPointF(0, 0));
    }
    _layout.endLayout();
    _laidOut = true;
}

void LaidOutLine::paint(
    QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QString &text)
{
    if (text.isEmpty())
        return;
    // The painter's font is the one drawText shapes with: the widget's, resolved for the device.
    const QFont font = painter.font();
    // The font is part of the key, since the same text in another font has other glyphs and
    // another width.
    if (!_laidOut || text != _text || font != _font)
        layOut(text, font);
    if (_layout.lineCount() == 0)
        return;
    const QTextLine line = _layout.lineAt(0);
    const qreal height = line.ascent() + line.descent();
    qreal x = 0;
    qreal y = 0;
    if (alignment & Qt::AlignBottom)
        y = rect.height() - height;
    else if (alignment & Qt::AlignVCenter)
        y = (rect.height() - height) / 2;
    if (alignment & Qt::AlignRight)
        x = rect.width() - line.horizontalAdvance();
    else if (alignment & Qt::AlignHCenter)
        x = (rect.width() - line.horizontalAdvance()) / 2;
    painter.save();
    // Intersecting keeps a clip the caller has set, and restore brings that clip back for its next
    // drawing.
    painter.setClipRect(rect, Qt::IntersectClip);
    line.draw(&painter, QPointF(rect.x() + x, rect.y() + y));
    painter.restore();
}
