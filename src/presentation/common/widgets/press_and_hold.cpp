/*
 * Filters the target's events and turns each left press into at most one signal. A press starts
 * the timer; whichever comes first, the timeout or the release, clears `_pressed`.
 */
#include "presentation/common/widgets/press_and_hold.h"

#include <QMouseEvent>
#include <QWidget>

PressAndHold::PressAndHold(QWidget *target)
    : QObject(target)
    , _target(target)
{
    _hold.setSingleShot(true);
    _hold.setInterval(kHoldMs);
    connect(&_hold, &QTimer::timeout, this, [this] {
        // Cleared before the signal, so the release that follows finds no press and passes
        // through.
        _pressed = false;
        emit held();
    });
    target->installEventFilter(this);
}

bool PressAndHold::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _target)
        return false;
    // Cast before the type is known; only the mouse cases may read it.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        press();
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton)
            return false;
        return release(mouse->position().toPoint());
    case QEvent::Hide:
        // Without this a hold could still fire on a hidden widget.
        cancel();
        return false;
    default:
        return false;
    }
}

void PressAndHold::press()
{
    _pressed = true;
    if (_holdEnabled)
        _hold.start();
}

bool PressAndHold::release(const QPoint &position)
{
    if (!_pressed)
        return false;
    // Stops the timer before `tapped`, whose slots may run long.
    cancel();
    if (_target->rect().contains(position))
        emit tapped();
    return true;
}

void PressAndHold::cancel()
{
    _pressed = false;
    _hold.stop();
}
