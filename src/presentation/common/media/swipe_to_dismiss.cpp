/*
 * Turns mouse and touch input on a child widget into a vertical drag that can close the picture.
 * An event filter feeds both kinds of input into the same press, move and release steps, which
 * share the set of pressed pointers, the start position and the current offset. The offset alone
 * decides how far the child is shifted, and the end of a drag clears it.
 */
#include "presentation/common/media/swipe_to_dismiss.h"

#include <QMouseEvent>
#include <QTouchEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A drag starts after 12 px of vertical movement that is also at least 1.5 times the horizontal
// one: (8, 14) starts it, since 14 >= 12, while (10, 14) does not, since 14 < 15.
constexpr qreal kStartDistance = 12;
constexpr qreal kVerticalBias = 1.5;
constexpr qreal kDismissDistance = 110;
constexpr int kMousePointer = -1;

} // namespace

SwipeToDismiss::SwipeToDismiss(QWidget *child, std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent)
    , _child(child)
    , _onDismiss(std::move(onDismiss))
{
    setObjectName(u"swipeToDismiss"_s);
    _child->setParent(this);
    _child->setAttribute(Qt::WA_AcceptTouchEvents);
    // Pointer events land on the innermost widget (a scroll area's viewport, say).
    _child->installEventFilter(this);
    // This reaches the inner widgets that exist now; ones added to the child later are not
    // watched.
    for (QWidget *inner : _child->findChildren<QWidget *>())
        inner->installEventFilter(this);
}

bool SwipeToDismiss::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || (widget != _child && !_child->isAncestorOf(widget)))
        return QWidget::eventFilter(watched, event);
    // Positions are read in this widget's coordinates, which do not move with the content.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pointerDown(
            kMousePointer, mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition()));
        break;
    case QEvent::MouseMove:
        pointerMove(mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition()));
        break;
    case QEvent::MouseButtonRelease:
        pointerUp(kMousePointer);
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        for (const QEventPoint &point : touch->points()) {
            const QPointF at = mapFromGlobal(point.globalPosition());
            if (point.state() == QEventPoint::Pressed)
                pointerDown(point.id(), at);
            else if (point.state() == QEventPoint::Released || event->type() == QEvent::TouchCancel)
                pointerUp(point.id());
            else if (point.state() == QEventPoint::Updated)
                pointerMove(at);
        }
        // Taken here: a touch sequence whose start nobody accepts gets no further updates.
        event->accept();
        return true;
    }
    default:
        break;
    }
    // Mouse events are noted and passed on to the content.
    return false;
}

void SwipeToDismiss::pointerDown(int id, QPointF position)
{
    _pointers.insert(id);
    _start = position;
    if (_pointers.size() > 1 && (_dragging || _offset != 0))
        reset();
}

void SwipeToDismiss::pointerMove(QPointF position)
{
    // With no button pressed the set is empty, so plain hovering moves nothing.
    if (!_enabled || _pointers.size() != 1)
        return;
    const QPointF moved = position - _start;
    if (!_dragging) {
        const qreal vertical = std::abs(moved.y());
        if (vertical < kStartDistance || vertical < kVerticalBias * std::abs(moved.x()))
            return;
        _dragging = true;
    }
    _offset = moved.y();
    placeChild();
}

void SwipeToDismiss::pointerUp(int id)
{
    _pointers.remove(id);
    if (!_dragging)
        return;
    // Judged before reset() clears the offset. An upward drag of -130 counts as 130 and closes;
    // the child is back in place by the time the callback runs.
    const bool dismiss = std::abs(_offset) >= kDismissDistance;
    reset();
    if (dismiss && _onDismiss)
        _onDismiss();
}

void SwipeToDismiss::reset()
{
    _offset = 0;
    _dragging = false;
    placeChild();
}

// No layout manages the child, so this sets its size as well as its position; a resize during a
// drag keeps the offset.
void SwipeToDismiss::placeChild()
{
    _child->setGeometry(rect().translated(0, qRound(_offset)));
}

void SwipeToDismiss::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChild();
}
