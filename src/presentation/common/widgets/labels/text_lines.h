#pragma once

#include <QList>
#include <QStringList>

#include <algorithm>

class QFont;
class QTextLayout;

/// A part of a text: `length` characters from `start`.
struct TextRun {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const TextRun &) const = default;

    /// The part of this run that lies in `line`, counted from the line's start.
    [[nodiscard]] TextRun within(TextRun line) const
    {
        const qsizetype from = std::max(start, line.start);
        const qsizetype to = std::min(start + length, line.start + line.length);
        return to > from ? TextRun { from - line.start, to - from } : TextRun {};
    }
};

/// A line of a text as shown: the part of the text it holds and, on the last line shown of a
/// text that goes on, the ellipsis after it.
struct ShownTextLine {
    TextRun run;
    bool elided = false;
    bool operator==(const ShownTextLine &) const = default;
};

/// The lines `text` takes in `width` at `font`, `marked` in the semi-bold of that font: broken
/// at word boundaries (inside a word longer than a line) when `wrap`, on one line otherwise; at
/// most `maxLines`, the last of them cut to end in an ellipsis where the text goes on beyond it.
[[nodiscard]] QList<ShownTextLine> shownTextLines(
    const QString &text, TextRun marked, const QFont &font, qreal width, int maxLines, bool wrap);

/// The lines of a text wrapped to `width`, at most `maxLines`: a word longer than a line
/// is broken inside it, and the last line is cut with an ellipsis when text remains or it is
/// still too wide.
[[nodiscard]] QStringList wrappedTextLines(
    const QString &text, const QFont &font, qreal width, int maxLines);

/// The lines of a text wrapped to `width` between words only, at most `maxLines`: a word wider
/// than a line keeps its line and is cut there with an ellipsis, as is the last line when text
/// remains.
[[nodiscard]] QStringList wholeWordTextLines(
    const QString &text, const QFont &font, qreal width, int maxLines);

/// Shapes the text of `layout` on one line of unbounded width.
void layOutOnOneLine(QTextLayout &layout);
