/*
 * Lays out one notification's banner, paints its rounded background and turns mouse input into two
 * signals. The widget changes no state and does not hide itself: whoever listens to `closed` and
 * `tapped` decides what follows. The notification is stored by value, so the banner can still tell
 * which one it shows after the state has moved on.
 */
#include "presentation/common/notifications/notification_banner.h"

#include "presentation/common/notifications/notification_kind_icon.h"
#include "presentation/common/notifications/notification_kind_style.h"

#include "ui/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kBannerRadius = 16;

} // namespace

NotificationBanner::NotificationBanner(AppNotification notification, QWidget *parent)
    : QWidget(parent)
    , _notification(std::move(notification))
    , _close(new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, this))
{
    setObjectName(u"notificationBanner"_s);
    _close->setObjectName(u"closeNotificationBanner"_s);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    auto *title = new QLabel(_notification.title, this);
    title->setObjectName(u"notificationBannerTitle"_s);
    QFont titleFont = theme.font(theme.text.titleSmall);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setWordWrap(true);
    auto *message = new QLabel(_notification.message, this);
    message->setObjectName(u"notificationBannerMessage"_s);
    message->setFont(theme.font(theme.text.bodyMedium));
    message->setWordWrap(true);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title);
    texts->addWidget(message);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(
        theme.spacing.lg, theme.spacing.md, theme.spacing.sm, theme.spacing.md);
    layout->setSpacing(theme.spacing.md);
    layout->addWidget(new NotificationKindIcon(notificationKindStyle(_notification.type), this));
    // The texts alone have a stretch factor, so they take the width left by the icon and the
    // button, and long titles wrap within it.
    layout->addLayout(texts, 1);
    layout->addWidget(_close, 0, Qt::AlignTop);
    connect(_close, &ui::IconButton::clicked, this, &NotificationBanner::closed);
}

void NotificationBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ui::ColorScheme &colors = ui::theme().colors;
    QPainterPath shape;
    // The half-pixel inset centres the one-pixel pen inside the widget. At a width of 400 the path
    // runs from 0.5 to 399.5, so the stroke covers the outermost pixel columns instead of being
    // half clipped.
    shape.addRoundedRect(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kBannerRadius, kBannerRadius);
    // The fill comes first; painted later, it would cover the inner half of the outline.
    painter.fillPath(shape, colors.surfaceContainerHigh);
    painter.setPen(QPen(colors.outlineVariant, 1));
    painter.drawPath(shape);
}

void NotificationBanner::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that got the press even when the pointer has left it, so
    // the position check lets the user cancel a tap by dragging off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
    QWidget::mouseReleaseEvent(event);
}
