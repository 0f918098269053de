/*
 * Filters mouse presses for the whole application and swallows those that follow an earlier press
 * too closely once the widget it hit is gone or hidden. Each press is judged at its first
 * receiver, and the verdict is reused while the same event climbs to the parents.
 */
#include "router/opening_click_guard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace router {

OpeningClickGuard::OpeningClickGuard(QWidget *root)
    : QObject(root)
    , _root(root)
{
    qApp->installEventFilter(this);
}

bool OpeningClickGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || (widget != _root && !_root->isAncestorOf(widget)))
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    // A press a child ignores is handed to its parents: one event, one decision.
    if (mouse->timestamp() == _deliveringTime && int(type) == _deliveringType && _receiver
        && widget->isAncestorOf(_receiver))
        return _swallowing;
    _deliveringTime = mouse->timestamp();
    _deliveringType = int(type);
    _receiver = widget;
    const QPoint at = mouse->globalPosition().toPoint();
    const bool pageLeft = _hasPressed && (!_pressed || !_pressed->isVisible());
    // The times are unsigned, so the order is checked before subtracting; an earlier timestamp
    // would wrap to a huge difference.
    const bool soon = mouse->timestamp() >= _pressedTime
        && mouse->timestamp() - _pressedTime
            <= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool near = (at - _pressedAt).manhattanLength()
        <= QGuiApplication::styleHints()->mouseDoubleClickDistance();
    _swallowing = pageLeft && soon && near && mouse->button() == Qt::LeftButton;
    // Swallowed presses and double clicks are not recorded, so a following press is still measured
    // against the last one let through.
    if (type == QEvent::MouseButtonPress && !_swallowing) {
        _pressed = widget;
        _pressedAt = at;
        _pressedTime = mouse->timestamp();
        _hasPressed = true;
    }
    return _swallowing;
}

} // namespace router
