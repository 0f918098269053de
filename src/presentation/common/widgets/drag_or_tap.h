#pragma once

#include <QPointF>

#include <optional>

class QMouseEvent;
class QRect;

/// Tells a drag from a tap on a small floating widget: the left button pressed and moved more
/// than a few pixels drags; released without dragging, inside the widget, taps.
class DragOrTap {
public:
    /// False when the press is not the left button's, for the widget's own handling.
    bool press(const QMouseEvent &event);
    /// How far the pointer moved since the last step of a drag; nothing before the drag begins
    /// or without a press.
    [[nodiscard]] std::optional<QPointF> move(const QMouseEvent &event);
    /// True when the release ends a tap inside `area`.
    [[nodiscard]] bool release(const QMouseEvent &event, const QRect &area);
    [[nodiscard]] bool pressed() const { return _pressed; }

private:
    QPointF _pressGlobal;
    QPointF _lastGlobal;
    bool _pressed = false;
    bool _dragging = false;
};
