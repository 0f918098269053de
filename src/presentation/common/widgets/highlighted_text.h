#pragma once

#include "presentation/common/widgets/text_run.h"

#include <QColor>
#include <QLabel>
#include <QList>
#include <QString>

class QFont;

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

/// A label of plain text with one part of it marked, semi-bold on a highlight colour, as a
/// search's match shows. Its text ends in an ellipsis where it goes on beyond its room: on its
/// one line, or with word wrap on the last of its maximum lines. It measures itself as the plain
/// label of its text does.
class HighlightedText : public QLabel {
    Q_OBJECT
public:
    explicit HighlightedText(QWidget *parent = nullptr);

    /// Shows `text` with `marked` on `highlight`; nothing marked for an empty run.
    void setMarkedText(const QString &text, TextRun marked, const QColor &highlight);
    [[nodiscard]] TextRun marked() const { return _marked; }
    /// The lines shown at most with word wrap; one by default.
    void setMaximumLines(int lines);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextRun _marked;
    QColor _highlight;
    int _maxLines = 1;
};
