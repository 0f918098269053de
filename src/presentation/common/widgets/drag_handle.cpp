/*
 * Turns a left-button press, move and release into drag callbacks. The press records the start in
 * global coordinates, and both later steps measure from it, so what counts is the distance from
 * the start and not the path travelled.
 */
#include "presentation/common/widgets/drag_handle.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Shorter moves are a click that slipped, not a drag.
constexpr int kDragDistance = 8;
constexpr int kIconInset = 4;

} // namespace

DragHandle::DragHandle(
    QString iconName, int size, std::function<void(QPoint)> onDrop, QWidget *parent)
    : QWidget(parent)
    , _iconName(std::move(iconName))
    , _onDrop(std::move(onDrop))
{
    setFixedSize(size, size);
    setCursor(Qt::OpenHandCursor);
}

void DragHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::paintIcon(painter,
        QRectF(rect()).adjusted(kIconInset, kIconInset, -kIconInset, -kIconInset), _iconName,
        ui::theme().colors.onSurfaceVariant);
}

void DragHandle::mousePressEvent(QMouseEvent *event)
{
    _pressed = event->button() == Qt::LeftButton;
    _start = event->globalPosition().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void DragHandle::followDrag(std::function<void(QPoint)> onCarried, std::function<void()> onEnded)
{
    // Replaces the previous followers; an empty function is skipped when its turn comes.
    _onCarried = std::move(onCarried);
    _onEnded = std::move(onEnded);
}

void DragHandle::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->globalPosition().toPoint();
    // Manhattan distance: 5 across and 4 down make 9 and count, exactly 8 does not. Carried back
    // within 8, the grip stops reporting.
    if (_pressed && _onCarried && (at - _start).manhattanLength() > kDragDistance)
        _onCarried(at);
}

void DragHandle::mouseReleaseEvent(QMouseEvent *event)
{
    setCursor(Qt::OpenHandCursor);
    const QPoint end = event->globalPosition().toPoint();
    const bool dragged = _pressed && (end - _start).manhattanLength() > kDragDistance;
    _pressed = false;
    // Runs on every release, even after a mere click, and before the drop is reported.
    if (_onEnded)
        _onEnded();
    if (dragged)
        _onDrop(end);
}
