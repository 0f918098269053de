/*
 * Answers height questions from a cache of four widths, which keepInStep() empties once the text
 * or font differs.
 */
#include "presentation/common/widgets/selectable_text_label.h"

#include <algorithm>

SelectableTextLabel::SelectableTextLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void SelectableTextLabel::keepInStep() const
{
    if (_measuredText == text() && _measuredFont == font())
        return;
    _measuredText = text();
    _measuredFont = font();
    // Blank entries have width -1, which no real width matches.
    _measured.fill({});
}

int SelectableTextLabel::heightForWidth(int width) const
{
    keepInStep();
    const auto known = std::ranges::find(_measured, width, &Measured::width);
    if (known != _measured.end())
        return known->height;
    const int height = QLabel::heightForWidth(width);
    _measured.at(_nextMeasured) = { width, height };
    // Wraps from 3 to 0, so a fifth width replaces the oldest entry.
    _nextMeasured = (_nextMeasured + 1) % _measured.size();
    return height;
}
