/*
 * Tracks the interaction state that the buttons derived from it paint. The event handlers keep one
 * flag, whether the last focus change calls for a ring, and request repaints; stateOpacity() and
 * focusVisible() turn flag and widget state into what a paintEvent() needs.
 */
#include "ui/buttons/state_button.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QFocusEvent>
#include <QPainter>

namespace ui {

StateButton::StateButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

qreal StateButton::stateOpacity() const
{
    if (!isEnabled())
        return 0;
    // The order sets the priority: a pressed button shows the press layer even while focused and
    // hovered.
    if (isDown())
        return kPressedOpacity;
    if (focusVisible())
        return kFocusOpacity;
    if (underMouse())
        return kHoverOpacity;
    return 0;
}

void StateButton::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
        _focusVisible = false;
        break;
    // Coming back to the window keeps the old flag, so a ring shown before the switch returns.
    // This works because focusOutEvent() leaves the flag alone.
    case Qt::ActiveWindowFocusReason:
        break;
    default:
        _focusVisible = true;
    }
    QAbstractButton::focusInEvent(event);
    update();
}

void StateButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    update();
}

void StateButton::mousePressEvent(QMouseEvent *event)
{
    // A click on a button that already has focus brings no focusInEvent(), so the ring has to be
    // dropped here.
    _focusVisible = false;
    QAbstractButton::mousePressEvent(event);
}

void StateButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    update();
}

void StateButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

void StateButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void StateButton::paintFocusAndLabel(
    QPainter &painter, const QRectF &target, const Theme &theme) const
{
    if (focusVisible())
        paintFocusRing(painter, target.adjusted(2, 2, -2, -2), target.width() / 2.0, theme);
    if (text().isEmpty())
        return;
    painter.setFont(theme.font(theme.text.bodyMedium));
    painter.setPen(isEnabled() ? theme.colors.onSurface
                               : withAlpha(theme.colors.onSurface, kDisabledContentOpacity));
    painter.drawText(
        QRectF(target.right() + theme.spacing.xs, 0, width() - target.right(), height()),
        Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace ui
