/*
 * Tracks one left-button press at a time and sorts it into drag steps or a tap. Positions are
 * global, so deltas stay right even when the widget moves along with the pointer.
 */
#include "presentation/common/widgets/drag_or_tap.h"

#include <QMouseEvent>
#include <QRect>

namespace {

constexpr double kDragThreshold = 3;

} // namespace

bool DragOrTap::press(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    _pressed = true;
    _dragging = false;
    _pressGlobal = _lastGlobal = event.globalPosition();
    return true;
}

std::optional<QPointF> DragOrTap::move(const QMouseEvent &event)
{
    if (!_pressed)
        return std::nullopt;
    const QPointF global = event.globalPosition();
    // _lastGlobal still holds the press point here, so the first step includes the distance
    // covered before the threshold.
    if (!_dragging && (global - _pressGlobal).manhattanLength() < kDragThreshold)
        return std::nullopt;
    _dragging = true;
    const QPointF delta = global - _lastGlobal;
    _lastGlobal = global;
    return delta;
}

bool DragOrTap::release(const QMouseEvent &event, const QRect &area)
{
    const bool tap = _pressed && !_dragging && area.contains(event.position().toPoint());
    _pressed = false;
    _dragging = false;
    return tap;
}
