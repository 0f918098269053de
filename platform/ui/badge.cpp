/*
 * Paints a small pill with text in it, or a plain dot when the text is empty. A count is first
 * turned into text, so both setters end in setText, which announces the new size hint and asks for
 * a repaint. Painting takes the pill's size from that same hint.
 */
#include "ui/badge.h"

#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace ui {

Badge::Badge(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Badge::setCount(std::optional<int> count)
{
    // No count gives an empty text and so the dot, while 0 is a count and shows as "0".
    setText(!count ? QString() : *count > 999 ? u"999+"_s : QString::number(*count));
}

void Badge::setText(const QString &text)
{
    _text = text;
    updateGeometry();
    update();
}

QColor Badge::backgroundColor() const
{
    return theme().components.badge.background.value_or(theme().colors.error);
}

QSize Badge::sizeHint() const
{
    const Theme &t = theme();
    const BadgeTheme &b = t.components.badge;
    if (_text.isEmpty())
        return { b.smallSize, b.smallSize };
    const QFontMetrics metrics(t.font(t.text.labelSmall));
    // The text gets 8 px of room in all, and the width never drops below the height, so a narrow
    // digit sits in a circle.
    return { qMax(b.largeSize, metrics.horizontalAdvance(_text) + 8), b.largeSize };
}

void Badge::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize size = sizeHint();
    // A widget narrower than the hint cuts the pill's width; spare height is split evenly above
    // and below.
    const QRectF pill(
        0, (height() - size.height()) / 2.0, qMin(width(), size.width()), size.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(backgroundColor());
    painter.drawRoundedRect(pill, pill.height() / 2.0, pill.height() / 2.0);
    if (!_text.isEmpty()) {
        painter.setFont(t.font(t.text.labelSmall));
        painter.setPen(t.components.badge.foreground.value_or(t.colors.onError));
        painter.drawText(pill, Qt::AlignCenter, _text);
    }
}

} // namespace ui
