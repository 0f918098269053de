/*
 * Filters the events of one widget and calls a callback with a global position, either when the
 * right button is released or when a touch stays in place long enough. A touch start records the
 * position and starts a one-shot timer; moving too far, lifting or a cancelled touch stops it. If
 * the timer runs out first, the menu opens.
 */
#include "presentation/common/widgets/tables/context_menu_region.h"

#include <QMouseEvent>
#include <QTimer>
#include <QTouchEvent>
#include <QWidget>

namespace {

// A finger that wanders further than this is scrolling, not pressing.
constexpr int kLongPressSlop = 8;

} // namespace

ContextMenuRegion::ContextMenuRegion(QWidget *over, OpenMenu openMenu)
    : QObject(over)
    , _openMenu(std::move(openMenu))
    , _longPress(new QTimer(this))
{
    // Widgets get no touch events unless this attribute is set.
    over->setAttribute(Qt::WA_AcceptTouchEvents);
    over->installEventFilter(this);
    _longPress->setSingleShot(true);
    _longPress->setInterval(kLongPressMs);
    // The menu opens where the touch began, not where the finger has drifted to within the slop.
    connect(_longPress, &QTimer::timeout, this, [this] { _openMenu(_pressAt); });
}

void ContextMenuRegion::touchStarted(const QPoint &globalPosition)
{
    _pressAt = globalPosition;
    // Starting a running timer restarts it, so a new touch gets the full interval.
    _longPress->start();
}

bool ContextMenuRegion::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // A touch that the platform turned into a mouse event has had its long press already.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->source() != Qt::MouseEventNotSynthesized || mouse->button() != Qt::RightButton)
            return false;
        _openMenu(mouse->globalPosition().toPoint());
        event->accept();
        return true;
    }
    case QEvent::TouchBegin: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (!touch->points().isEmpty())
            touchStarted(touch->points().first().globalPosition().toPoint());
        // Qt sends the later updates and the end of a touch only to a receiver that accepted its
        // beginning; without this the timer would not be stopped.
        event->accept();
        return true;
    }
    case QEvent::TouchUpdate: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        // The distance is the sum of both axes: 5 across and 3 down is 8 and still a press, while
        // 5 and 4 is 9 and stops the timer.
        if (!touch->points().isEmpty()
            && (touch->points().first().globalPosition().toPoint() - _pressAt).manhattanLength()
                > kLongPressSlop)
            _longPress->stop();
        return true;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        _longPress->stop();
        return true;
    default:
        return false;
    }
}
