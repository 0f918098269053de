/*
 * Draws a QLabel's text by hand, so that one run of it can stand out and long text can end in an
 * ellipsis. The setters store what to show and ask for a repaint; each paint then gets its lines
 * from shownTextLines and shapes and draws them one by one. Both the line breaking and the drawing
 * set the marked run in semi-bold, and they must stay alike, or a line could outgrow the width it
 * was measured for.
 */
#include "presentation/common/widgets/labels/highlighted_text.h"

#include "core/utils/readable_color.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kShownTextEllipsis = u"\u2026"_s;

// The marked run's look on `highlight`: semi-bold, in `text` or, where that would not read on
// the highlight, the nearest shade of `text` that does.
QList<QTextLayout::FormatRange> highlightedFormat(
    TextRun marked, const QColor &highlight, const QColor &text)
{
    if (marked.length <= 0)
        return {};
    QTextCharFormat format;
    format.setFontWeight(QFont::DemiBold);
    if (highlight.isValid()) {
        format.setBackground(highlight);
        format.setForeground(ReadableColor::readableOn(text, highlight));
    }
    return { { int(marked.start), int(marked.length), format } };
}

} // namespace

HighlightedText::HighlightedText(QWidget *parent)
    : QLabel(parent)
{
    // The size hints inherited from QLabel then measure the same literal characters that
    // paintEvent draws.
    setTextFormat(Qt::PlainText);
}

void HighlightedText::setMarkedText(const QString &text, TextRun marked, const QColor &highlight)
{
    _marked = marked;
    _highlight = highlight;
    setText(text);
    // QLabel::setText returns early for an unchanged text, so a new run or colour alone needs this
    // call to show.
    update();
}

void HighlightedText::setMaximumLines(int lines)
{
    _maxLines = std::max(1, lines);
    update();
}

void HighlightedText::paintEvent(QPaintEvent *)
{
    const QRect room = contentsRect();
    const QList<ShownTextLine> lines = shownTextLines(
        text(), _marked, font(), room.width(), wordWrap() ? _maxLines : 1, wordWrap());
    if (lines.isEmpty())
        return;
    // Placed as a plain label places its lines: each below the one before it and the font's
    // leading, on a whole pixel.
    const QFontMetricsF metrics(font());
    // Line tops relative to the first line: with a height of 16.5 and no leading they are 0, 17
    // and 34.
    QList<qreal> tops { 0 };
    while (tops.size() < lines.size())
        tops << std::ceil(tops.last() + metrics.height() + metrics.leading());
    const qreal height = tops.last() + metrics.height();
    QPointF origin = room.topLeft();
    if (alignment() & Qt::AlignVCenter)
        origin.ry() += (room.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        origin.ry() += room.height() - height;
    QPainter painter(this);
    const QColor color = palette().color(foregroundRole());
    painter.setPen(color);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ShownTextLine &line = lines.at(i);
        QTextLayout shown(text().mid(line.run.start, line.run.length)
                + (line.elided ? kShownTextEllipsis : QString()),
            font());
        // The run is counted from the line's start: {10, 4} on the line {8, 4} becomes {2, 2},
        // which leaves an ellipsis after the line unmarked.
        shown.setFormats(highlightedFormat(_marked.within(line.run), _highlight, color));
        layOutOnOneLine(shown);
        shown.draw(&painter, origin + QPointF(0, tops.at(i)));
    }
}
