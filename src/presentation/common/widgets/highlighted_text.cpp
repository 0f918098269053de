#include "presentation/common/widgets/highlighted_text.h"

#include "core/utils/readable_color.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kShownTextEllipsis = u"\u2026"_s;

// The part of `marked` that lies in `line`, counted from the line's start.
TextRun runInLine(TextRun marked, TextRun line)
{
    const qsizetype start = std::max(marked.start, line.start);
    const qsizetype end = std::min(marked.start + marked.length, line.start + line.length);
    return end > start ? TextRun { start - line.start, end - start } : TextRun {};
}

// The marked run's look: semi-bold and, when painted, on `highlight` in `text` or, where that
// would not read on it, the nearest shade of `text` that does.
QList<QTextLayout::FormatRange> markedFormat(
    TextRun marked, const QColor &highlight = {}, const QColor &text = {})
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

// `text` shaped on one line of unbounded width.
void layOutOneLine(QTextLayout &layout)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// How much of the text from `start` on fits in `width` with the ellipsis after it.
qsizetype elidedLength(
    const QString &text, qsizetype start, TextRun marked, const QFont &font, qreal width)
{
    const QString rest = text.mid(start);
    QTextLayout layout(rest, font);
    layout.setFormats(markedFormat(runInLine(marked, { start, rest.size() })));
    layOutOneLine(layout);
    const QTextLine line = layout.lineAt(0);
    const qreal room = width - QFontMetricsF(font).horizontalAdvance(kShownTextEllipsis);
    qsizetype kept = line.xToCursor(std::max(0.0, room), QTextLine::CursorOnCharacter);
    while (kept > 0 && line.cursorToX(int(kept)) > room)
        --kept;
    return kept;
}

} // namespace

QList<ShownTextLine> shownTextLines(
    const QString &text, TextRun marked, const QFont &font, qreal width, int maxLines, bool wrap)
{
    // Most texts fit their room unmarked: their one line needs no layout of its own.
    if (marked.length <= 0 && QFontMetricsF(font).horizontalAdvance(text) <= width)
        return { ShownTextLine { .run = { 0, text.size() } } };
    QTextLayout layout(text, font);
    layout.setFormats(markedFormat(marked));
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<ShownTextLine> lines;
    bool goesOn = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (lines.size() == std::max(1, maxLines)) {
            goesOn = true;
            break;
        }
        line.setLineWidth(std::max(1.0, width));
        goesOn = line.naturalTextWidth() > width;
        lines.append(ShownTextLine { .run = { line.textStart(), line.textLength() } });
    }
    layout.endLayout();
    if (goesOn && !lines.isEmpty()) {
        ShownTextLine &last = lines.last();
        last.run.length = elidedLength(text, last.run.start, marked, font, width);
        last.elided = true;
    }
    return lines;
}

HighlightedText::HighlightedText(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void HighlightedText::setMarkedText(const QString &text, TextRun marked, const QColor &highlight)
{
    _marked = marked;
    _highlight = highlight;
    setText(text);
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
    // Laid out first, then placed as a plain label places its lines: each below the one before
    // it and the font's leading, on a whole pixel.
    std::vector<std::unique_ptr<QTextLayout>> shown;
    std::vector<qreal> tops;
    const qreal leading = QFontMetricsF(font()).leading();
    qreal height = 0;
    for (const ShownTextLine &line : lines) {
        const QString part = text().mid(line.run.start, line.run.length)
            + (line.elided ? kShownTextEllipsis : QString());
        auto &layout = shown.emplace_back(std::make_unique<QTextLayout>(part, font()));
        layout->setFormats(markedFormat(
            runInLine(_marked, line.run), _highlight, palette().color(foregroundRole())));
        layOutOneLine(*layout);
        if (!tops.empty())
            height = std::ceil(height + leading);
        tops.push_back(height);
        height += layout->lineAt(0).ascent() + layout->lineAt(0).descent();
    }
    QPointF origin = room.topLeft();
    if (alignment() & Qt::AlignVCenter)
        origin.ry() += (room.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        origin.ry() += room.height() - height;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown.at(i)->draw(&painter, origin + QPointF(0, tops.at(i)));
}
