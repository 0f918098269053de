/*
 * Sets aside a left margin for an icon and paints the icon there after the base class has drawn
 * the text.
 */
#include "presentation/common/widgets/labels/icon_text_label.h"

#include "ui/icons.h"

#include <QPainter>

namespace {

// Between the icon and the text.
constexpr int kIconTextGap = 6;

} // namespace

IconTextLabel::IconTextLabel(QString iconName, int iconSize, QColor iconColor, QWidget *parent)
    : HighlightedText(parent)
    , _iconName(std::move(iconName))
    , _iconSize(iconSize)
    , _iconColor(std::move(iconColor))
{
    // The base class draws inside contentsRect, so a 16 pixel icon puts the text at x = 22.
    setContentsMargins(iconSize + kIconTextGap, 0, 0, 0);
    setMinimumHeight(iconSize);
}

void IconTextLabel::paintEvent(QPaintEvent *event)
{
    HighlightedText::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Integer division keeps the icon on a whole pixel: 16 in a height of 21 starts at 2.
    ui::paintIcon(painter, QRectF(0, (height() - _iconSize) / 2, _iconSize, _iconSize), _iconName,
        _iconColor);
}
