/*
 * Reduces pointer, keyboard and focus events to three row indices (hovered, pressed, current) and
 * a flag for keyboard focus, from which `stateLayer` picks what a row shows. Moving the hovered or
 * current row repaints just the row left and the row entered. Releases, keys and assistive tools
 * all end in `pressRow`. A derived widget has to call `rowsChanged` after its rows change, or the
 * indices keep pointing into the old ones.
 */
#include "presentation/common/widgets/pressable_rows.h"

#include "ui/theme.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

PressableRows::PressableRows(QWidget *parent)
    : QWidget(parent)
{
    installPaintedRowsAccessibility();
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void PressableRows::rowsChanged()
{
    // Without rows the widget drops out of the Tab order.
    setFocusPolicy(paintedRowCount() == 0 ? Qt::NoFocus : Qt::StrongFocus);
    _hovered = _pressed = -1;
    // From row 5 with three rows left this gives 2. With no rows the upper bound is held at 0,
    // since `std::clamp` needs bounds in order.
    _current = std::clamp(_current, 0, std::max(paintedRowCount() - 1, 0));
    unsetCursor();
    update();
}

std::optional<int> PressableRows::rowForKey(int key, int current) const
{
    if (key == Qt::Key_Up)
        return current - 1;
    if (key == Qt::Key_Down)
        return current + 1;
    return std::nullopt;
}

qreal PressableRows::stateLayer(int index) const
{
    // The order decides when several apply: a press wins over keyboard focus, and that over hover.
    if (_pressed == index)
        return ui::kPressedOpacity;
    if (_keyboardFocus && currentRow() == index)
        return ui::kFocusOpacity;
    if (_hovered == index)
        return ui::kHoverOpacity;
    return 0;
}

void PressableRows::setHovered(int index)
{
    if (index == _hovered)
        return;
    // Either index may be -1, so `paintedRowRect` has to accept it; `StackedRows::rect` answers
    // with an empty rectangle.
    update(paintedRowRect(_hovered));
    _hovered = index;
    update(paintedRowRect(_hovered));
    setCursor(index >= 0 && paintedRowEnabled(index) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PressableRows::setCurrent(int index)
{
    // `rowForKey` may step past either end, such as to -1 from row 0; ignoring that makes the
    // arrows stop there.
    if (index < 0 || index >= paintedRowCount() || index == _current)
        return;
    update(paintedRowRect(_current));
    _current = index;
    update(paintedRowRect(_current));
    // Qt reports focus for whole widgets only, so a move between painted rows is announced here,
    // with the row as the child index.
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent focused(this, QAccessible::Focus);
        focused.setChild(_current);
        QAccessible::updateAccessibility(&focused);
    }
}

void PressableRows::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(paintedRowAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void PressableRows::leaveEvent(QEvent *event)
{
    setHovered(-1);
    QWidget::leaveEvent(event);
}

void PressableRows::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    _pressed = paintedRowAt(event->position().toPoint());
    // A pointer press moves the current row too, but takes away the keyboard's focus layer.
    _keyboardFocus = false;
    if (_pressed >= 0) {
        setCurrent(_pressed);
        update(paintedRowRect(_pressed));
    }
}

void PressableRows::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The press is over before `pressRow` runs, which may change the rows. It counts only when
    // released on the row it began on, so dragging off cancels it.
    const int pressed = std::exchange(_pressed, -1);
    update(paintedRowRect(pressed));
    if (pressed >= 0 && pressed == paintedRowAt(event->position().toPoint()))
        pressRow(pressed);
}

void PressableRows::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pressRow(_current);
        return;
    default:
        break;
    }
    const std::optional<int> target = rowForKey(event->key(), _current);
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    _keyboardFocus = true;
    setCurrent(*target);
}

void PressableRows::focusInEvent(QFocusEvent *event)
{
    _keyboardFocus = event->reason() == Qt::TabFocusReason
        || event->reason() == Qt::BacktabFocusReason || event->reason() == Qt::ShortcutFocusReason;
    // Tab enters at the first row and Shift+Tab at the last; focus gained in another way keeps the
    // current row.
    if (event->reason() == Qt::TabFocusReason)
        _current = 0;
    else if (event->reason() == Qt::BacktabFocusReason)
        _current = paintedRowCount() - 1;
    update();
    QWidget::focusInEvent(event);
}

void PressableRows::focusOutEvent(QFocusEvent *event)
{
    _keyboardFocus = false;
    update();
    QWidget::focusOutEvent(event);
}

// Returning true tells Qt that the focus has been dealt with. With three rows, Tab goes from 0 to
// 1 to 2, and from 2 the base class moves on to the next widget.
bool PressableRows::focusNextPrevChild(bool next)
{
    // Tab goes through the rows before it leaves them.
    if (hasFocus() && (next ? _current < paintedRowCount() - 1 : _current > 0)) {
        _keyboardFocus = true;
        setCurrent(_current + (next ? 1 : -1));
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}
