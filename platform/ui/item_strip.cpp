#include "ui/item_strip.h"

#include "ui/painting.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

ItemStrip::ItemStrip(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , _orientation(orientation)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

int ItemStrip::addItem(const StripItem &item)
{
    _items.append(item);
    updateGeometry();
    update();
    return count() - 1;
}

void ItemStrip::setCurrentIndex(int index)
{
    if (index < -1 || index >= count() || index == _current)
        return;
    _current = index;
    if (index >= 0)
        _focused = index;
    update();
    emit currentChanged(index);
}

void ItemStrip::activate(int index)
{
    setCurrentIndex(index);
}

void ItemStrip::pick(int index)
{
    activate(index);
    emit activated(index);
}

int ItemStrip::indexAt(const QPoint &point) const
{
    for (int i = 0; i < count(); ++i) {
        if (itemRect(i).contains(point))
            return i;
    }
    return -1;
}

void ItemStrip::moveFocus(int step)
{
    for (int i = 1; i <= count(); ++i) {
        const int next = _focused + step * i;
        if (next < 0 || next >= count())
            return;
        if (_items.at(next).enabled) {
            _focused = next;
            _focusVisible = true;
            if (_followsFocus)
                pick(next);
            update();
            return;
        }
    }
}

void ItemStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count(); ++i) {
        const bool enabled = isEnabled() && _items.at(i).enabled;
        const bool ring = enabled && hasFocus() && _focusVisible && i == _focused;
        const qreal opacity = !enabled ? 0
            : i == _pressed            ? kPressedOpacity
            : ring                     ? kFocusOpacity
            : i == _hovered            ? kHoverOpacity
                                       : 0;
        paintItem(painter, i, opacity, ring);
    }
}

void ItemStrip::mousePressEvent(QMouseEvent *event)
{
    const int index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0 && _items.at(index).enabled) {
        _pressed = index;
        _focused = index;
        _focusVisible = false;
        update();
    }
    QWidget::mousePressEvent(event);
}

void ItemStrip::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = _pressed;
    _pressed = -1;
    update();
    if (pressed >= 0 && indexAt(event->position().toPoint()) == pressed)
        pick(pressed);
}

void ItemStrip::mouseMoveEvent(QMouseEvent *event)
{
    const int index = indexAt(event->position().toPoint());
    if (index != _hovered) {
        _hovered = index;
        setCursor(
            index >= 0 && _items.at(index).enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void ItemStrip::leaveEvent(QEvent *event)
{
    _hovered = -1;
    update();
    QWidget::leaveEvent(event);
}

void ItemStrip::keyPressEvent(QKeyEvent *event)
{
    const bool horizontal = _orientation == Qt::Horizontal;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        if ((event->key() == Qt::Key_Left) == horizontal) {
            moveFocus(-1);
            return;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if ((event->key() == Qt::Key_Right) == horizontal) {
            moveFocus(1);
            return;
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (_focused >= 0 && _focused < count() && _items.at(_focused).enabled)
            pick(_focused);
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void ItemStrip::focusInEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason)
        _focusVisible = event->reason() != Qt::MouseFocusReason;
    if (_current >= 0)
        _focused = _current;
    QWidget::focusInEvent(event);
    update();
}

void ItemStrip::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace ui
