#pragma once

#include "presentation/common/widgets/labels/text_lines.h"

#include <QColor>
#include <QLabel>
#include <QString>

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
