#include "presentation/common/widgets/press_and_hold.h"

#include <QMouseEvent>
#include <QWidget>

PressAndHold::PressAndHold(QWidget *target)
    : QObject(target)
    , _target(target)
{
    _hold.setSingleShot(true);
    _hold.setInterval(kHoldMs);
    connect(&_hold, &QTimer::timeout, this, &PressAndHold::held);
    target->installEventFilter(this);
}

bool PressAndHold::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _target)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        _hold.start();
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton || !_hold.isActive())
            return false;
        _hold.stop();
        if (_target->rect().contains(mouse->position().toPoint()))
            emit tapped();
        return true;
    case QEvent::Hide:
        _hold.stop();
        return false;
    default:
        return false;
    }
}
