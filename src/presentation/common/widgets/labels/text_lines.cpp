/*
 * Breaks text into a limited number of lines with QTextLayout and cuts the last one with an
 * ellipsis when text is left over. shownTextLines returns positions in the text, so a caller can
 * still place a marked run on each line; wrappedTextLines turns those positions into strings.
 * wholeWordTextLines has a loop of its own because it wraps only between words and cuts a word
 * that is too wide.
 */
#include "presentation/common/widgets/labels/text_lines.h"

#include <QFontMetricsF>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

// `marked` in semi-bold, as it is measured.
QList<QTextLayout::FormatRange> semiBoldRun(TextRun marked)
{
    if (marked.length <= 0)
        return {};
    QTextCharFormat format;
    format.setFontWeight(QFont::DemiBold);
    return { { int(marked.start), int(marked.length), format } };
}

// How much of the text from `start` on fits in `width` with an ellipsis after it.
qsizetype elidedLength(
    const QString &text, qsizetype start, TextRun marked, const QFont &font, qreal width)
{
    const QString rest = text.mid(start);
    QTextLayout layout(rest, font);
    // Semi-bold letters are usually wider, so the cut has to be measured with the run's weight in
    // place.
    layout.setFormats(semiBoldRun(marked.within({ start, rest.size() })));
    layOutOnOneLine(layout);
    const QTextLine line = layout.lineAt(0);
    const qreal room = width - QFontMetricsF(font).horizontalAdvance(QChar(0x2026));
    // Gives the character lying under the end of the room, so the text before it fits. With
    // letters 10 wide, a width of 55 and an ellipsis of 10, the room is 45 and four letters are
    // kept.
    qsizetype kept = line.xToCursor(std::max(0.0, room), QTextLine::CursorOnCharacter);
    // Steps back while the cut still lies beyond the room; when not even the ellipsis fits, this
    // ends at 0 and the line shows the ellipsis alone.
    while (kept > 0 && line.cursorToX(int(kept)) > room)
        --kept;
    return kept;
}

} // namespace

void layOutOnOneLine(QTextLayout &layout)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // The line gets no width, so ending the layout gives it the whole text. Formats are set before
    // this call, since they affect the shaping.
    layout.createLine();
    layout.endLayout();
}

QList<ShownTextLine> shownTextLines(
    const QString &text, TextRun marked, const QFont &font, qreal width, int maxLines, bool wrap)
{
    // Most texts fit their room unmarked: their one line needs no layout of its own.
    if (marked.length <= 0 && QFontMetricsF(font).horizontalAdvance(text) <= width)
        return { ShownTextLine { .run = { 0, text.size() } } };
    QTextLayout layout(text, font);
    layout.setFormats(semiBoldRun(marked));
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<ShownTextLine> lines;
    bool goesOn = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Tested only once a further line has proved valid, so a text that exactly fills maxLines
        // is not taken as going on.
        if (lines.size() == std::max(1, maxLines)) {
            goesOn = true;
            break;
        }
        line.setLineWidth(std::max(1.0, width));
        // Overwritten at each line, so after the loop it speaks for the last one: without
        // wrapping, a text 120 wide in a width of 100 goes on although it has a single line.
        goesOn = line.naturalTextWidth() > width;
        lines.append(ShownTextLine { .run = { line.textStart(), line.textLength() } });
    }
    layout.endLayout();
    if (goesOn && !lines.isEmpty()) {
        ShownTextLine &last = lines.last();
        // Measured anew from the line's start to the end of the text, because the wrapped line
        // stopped at a word boundary and left no room for the ellipsis.
        last.run.length = elidedLength(text, last.run.start, marked, font, width);
        last.elided = true;
    }
    return lines;
}

QStringList wholeWordTextLines(const QString &text, const QFont &font, qreal width, int maxLines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<TextRun> runs;
    bool goesOn = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (runs.size() == std::max(1, maxLines)) {
            goesOn = true;
            break;
        }
        line.setLineWidth(std::max(1.0, width));
        runs.append({ line.textStart(), line.textLength() });
    }
    layout.endLayout();
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (qsizetype index = 0; index < runs.size(); ++index) {
        const bool last = index == runs.size() - 1;
        const TextRun run = runs.at(index);
        // The last line takes all the remaining text, not just its own run, so that elidedText
        // finds it too wide and adds the ellipsis. Other lines pass through elidedText unchanged
        // unless a single word is wider than the line.
        const QString shown = last && goesOn ? text.mid(run.start).simplified()
                                             : text.mid(run.start, run.length).trimmed();
        lines << metrics.elidedText(shown, Qt::ElideRight, width);
    }
    return lines;
}

QStringList wrappedTextLines(const QString &text, const QFont &font, qreal width, int maxLines)
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    // The empty run means that all the text is measured in the plain font, which elidedText below
    // uses as well. For a cut line only the start of its run counts here, as elidedText finds the
    // length itself.
    for (const ShownTextLine &line : shownTextLines(text, {}, font, width, maxLines, true)) {
        // The cut line's blanks are made single, a line break among them too.
        lines << (line.elided
                ? metrics.elidedText(text.mid(line.run.start).simplified(), Qt::ElideRight, width)
                : text.mid(line.run.start, line.run.length).trimmed());
    }
    return lines;
}
