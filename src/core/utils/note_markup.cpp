/*
 * Parses the inline marks of notes into styled runs or plain text, and adds or removes marks
 * around a selection. One shared pattern finds the marks: spans come from recursing into each
 * match, so nested styles combine, while stripping repeats whole passes until nothing changes. The
 * editing functions return the new text with a selection around what they put in, ready for the
 * next edit. The colour table supplies both the names the patterns accept and the colours of the
 * spans.
 */
#include "core/utils/note_markup.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString kDefaultHighlight = u"yellow"_s;

QString colorAlternatives()
{
    // The names go into the patterns unescaped, so a colour name must hold no character special to
    // regular expressions.
    QStringList names;
    for (const NoteHighlightColor &color : noteHighlightColors())
        names.append(color.name);
    return names.join(u'|');
}

const QRegularExpression &markupPattern()
{
    // Group 1 is bold text, 2 the colour name, 3 highlighted text, 4 italic text. Bold stands
    // before italic, which would otherwise take "**a*" out of "**a**". An unknown name is no
    // prefix: "==teal:a==" highlights "teal:a" in the default colour.
    static const QRegularExpression pattern(
        u"\\*\\*(.+?)\\*\\*|==(?:("_s + colorAlternatives() + u"):)?(.+?)==|\\*(.+?)\\*"_s,
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

const QRegularExpression &wrappedHighlightPattern()
{
    static const QRegularExpression pattern(
        u"^==(?:("_s + colorAlternatives() + u"):)?([\\s\\S]+)==$"_s);
    return pattern;
}

const NoteHighlightColor &highlightColor(const QString &name)
{
    for (const NoteHighlightColor &color : noteHighlightColors()) {
        if (color.name == name)
            return color;
    }
    return noteHighlightColors().first();
}

// The enclosed text of a match: bold, else highlighted, else italic.
QString enclosedText(const QRegularExpressionMatch &match)
{
    if (match.capturedStart(1) >= 0)
        return match.captured(1);
    if (match.capturedStart(3) >= 0)
        return match.captured(3);
    return match.captured(4);
}

void appendSpans(const QString &text, const NoteStyle &style, QList<NoteSpan> &spans)
{
    qsizetype at = 0;
    auto matches = markupPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.capturedStart() > at)
            spans.append({ text.mid(at, match.capturedStart() - at), style });
        NoteStyle inner = style;
        if (match.capturedStart(1) >= 0) {
            inner.bold = true;
        } else if (match.capturedStart(3) >= 0) {
            const QString name
                = match.capturedStart(2) >= 0 ? match.captured(2) : kDefaultHighlight;
            const NoteHighlightColor &color = highlightColor(name);
            // An inner highlight replaces both colours of an outer one, while bold and italic stay
            // set.
            inner.background = color.background;
            inner.foreground = color.foreground;
        } else {
            inner.italic = true;
        }
        // The enclosed text is shorter than its match, which ends the recursion. "**a *b* c**"
        // gives "a " in bold, "b" in bold and italic, and " c" in bold.
        appendSpans(enclosedText(match), inner, spans);
        at = match.capturedEnd();
    }
    if (at < text.size())
        spans.append({ text.mid(at), style });
}

QString wrappedInHighlight(const QString &text, const QString &colorName)
{
    if (colorName == kDefaultHighlight)
        return u"=="_s + text + u"=="_s;
    return u"=="_s + colorName + u':' + text + u"=="_s;
}

NoteEdit replaced(const QString &text, qsizetype start, qsizetype end, const QString &replacement)
{
    QString result = text;
    result.replace(start, end - start, replacement);
    // The selection covers the replacement: wrapping "b" in "abc" (1 to 2) with "**" gives
    // "a**b**c" and 1 to 6.
    return { result, start, start + replacement.size() };
}

} // namespace

const QList<NoteHighlightColor> &noteHighlightColors()
{
    static const QList<NoteHighlightColor> colors {
        { u"yellow"_s, QColor(0xFE, 0xF0, 0x8A), QColor(0x71, 0x3F, 0x12) },
        { u"green"_s, QColor(0xBB, 0xF7, 0xD0), QColor(0x14, 0x53, 0x2D) },
        { u"blue"_s, QColor(0xBF, 0xDB, 0xFE), QColor(0x1E, 0x3A, 0x8A) },
        { u"pink"_s, QColor(0xFB, 0xCF, 0xE8), QColor(0x83, 0x18, 0x43) },
        { u"red"_s, QColor(0xFE, 0xCA, 0xCA), QColor(0x7F, 0x1D, 0x1D) },
        { u"purple"_s, QColor(0xE9, 0xD5, 0xFF), QColor(0x58, 0x1C, 0x87) },
    };
    return colors;
}

QString stripNoteMarkup(const QString &text)
{
    QString current = text;
    while (true) {
        QString next;
        qsizetype at = 0;
        auto matches = markupPattern().globalMatch(current);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            next += QStringView(current).mid(at, match.capturedStart() - at);
            next += enclosedText(match);
            at = match.capturedEnd();
        }
        next += QStringView(current).mid(at);
        // A pass that finds no mark rebuilds the same text and ends the loop: "==**a**==" becomes
        // "**a**", then "a", and the third pass returns.
        if (next == current)
            return current;
        current = next;
    }
}

QList<NoteSpan> noteMarkupSpans(const QString &text)
{
    QList<NoteSpan> spans;
    appendSpans(text, NoteStyle {}, spans);
    return spans;
}

NoteEdit toggleNoteMark(const QString &text, qsizetype start, qsizetype end, const QString &mark)
{
    if (start == end)
        return { text, start, end };
    const QString selected = text.mid(start, end - start);
    // The selection must be longer than both marks together, so "**" with the mark "*" is wrapped
    // and not emptied.
    if (selected.size() > 2 * mark.size() && selected.startsWith(mark) && selected.endsWith(mark))
        return replaced(
            text, start, end, selected.mid(mark.size(), selected.size() - 2 * mark.size()));
    return replaced(text, start, end, mark + selected + mark);
}

NoteEdit applyNoteHighlight(
    const QString &text, qsizetype start, qsizetype end, const QString &colorName)
{
    if (start == end)
        return { text, start, end };
    const QString selected = text.mid(start, end - start);
    const QRegularExpressionMatch whole = wrappedHighlightPattern().match(selected);
    if (!whole.hasMatch())
        return replaced(text, start, end, wrappedInHighlight(selected, colorName));
    // A highlight without a name counts as yellow, so choosing yellow on "==a==" gives "a", and
    // choosing blue gives "==blue:a==".
    const QString current = whole.capturedStart(1) >= 0 ? whole.captured(1) : kDefaultHighlight;
    if (current == colorName)
        return replaced(text, start, end, whole.captured(2));
    return replaced(text, start, end, wrappedInHighlight(whole.captured(2), colorName));
}
