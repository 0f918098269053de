#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// Notes carry a small inline markup: **bold**, *italic*, ==highlight== and ==red:highlight==.
// The stored note is the marked-up text itself.

/// A highlight colour of notes: its name in the markup, its background and its text colour.
struct NoteHighlightColor {
    QString name;
    QColor background;
    QColor foreground;
};

/// The six highlight colours, in the order of the format bar; the first, yellow, is the default.
const QList<NoteHighlightColor> &noteHighlightColors();

/// The style of a run; unset fields inherit from the surrounding text.
struct NoteStyle {
    bool bold = false;
    bool italic = false;
    std::optional<QColor> background;
    std::optional<QColor> foreground;

    bool operator==(const NoteStyle &) const = default;
};

struct NoteSpan {
    QString text;
    NoteStyle style;

    bool operator==(const NoteSpan &) const = default;
};

/// A note's text with a selection, as an edit leaves it.
struct NoteEdit {
    QString text;
    qsizetype selectionStart = 0;
    qsizetype selectionEnd = 0;

    bool operator==(const NoteEdit &) const = default;
};

/// The text without any mark, nested marks removed layer by layer.
QString stripNoteMarkup(const QString &text);
/// The styled runs of a note, left to right, starting from an empty style.
QList<NoteSpan> noteMarkupSpans(const QString &text);
/// Wraps the selection in `mark` ("**" or "*"), or unwraps it when it already is wrapped.
NoteEdit toggleNoteMark(const QString &text, qsizetype start, qsizetype end, const QString &mark);
/// Highlights the selection in the named colour; the same colour again removes the highlight.
NoteEdit applyNoteHighlight(
    const QString &text, qsizetype start, qsizetype end, const QString &colorName);
