/*
 * Paints a kind's icon over a faint disc of the same colour, in a widget of fixed size.
 */
#include "presentation/common/notifications/notification_kind_icon.h"

#include "ui/icons.h"

#include <QPainter>

namespace {

constexpr int kKindIconBox = 40;

} // namespace

NotificationKindIcon::NotificationKindIcon(NotificationKindStyle style, QWidget *parent)
    : QWidget(parent)
    , _style(std::move(style))
{
    setFixedSize(kKindIconBox, kKindIconBox);
}

void NotificationKindIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = _style.color;
    fill.setAlphaF(0.15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(rect());
    // An inset of 9 on each side of the 40-pixel box leaves a 22-pixel square for the icon.
    ui::paintIcon(painter, QRectF(rect()).adjusted(9, 9, -9, -9), _style.iconName, _style.color);
}
