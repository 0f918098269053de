/*
 * Moves the board's row of columns sideways through one shared value, that of the horizontal
 * scroll bar. Drags write the value directly, while keys and buttons animate it through `_step`.
 * Whatever moves the bar or changes its range comes back through updateScrollState(), which works
 * out the directions still open and fades the two overlaid buttons in or out. Starting a drag
 * stops a running animation first, so that the two don't both write the bar.
 */
#include "presentation/common/projects/kanban_board/scrollable_kanban_wrapper.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFadeMs = 200;
constexpr int kStripWidth = 40;
// The button widget has this width all the time; the idle strip is painted in 40 px of it, so
// hovering widens the strip without a new geometry.
constexpr int kStripHoveredWidth = 56;
/// A press that moves this far sideways before release scrolls the board.
constexpr int kBoardDragThreshold = 4;

} // namespace

KanbanNavigationButton::KanbanNavigationButton(Direction direction, QWidget *parent)
    : QWidget(parent)
    , _direction(direction)
    , _fade(new QVariantAnimation(this))
{
    setObjectName(direction == Direction::Left ? u"kanbanScrollLeft"_s : u"kanbanScrollRight"_s);
    // The button starts with `_shown` false, so it must let clicks through to the board beneath
    // until setShown(true).
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setCursor(Qt::PointingHandCursor);
    _fade->setDuration(kFadeMs);
    connect(_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _opacity = value.toReal();
        update();
    });
}

// Does nothing when the state is unchanged, so repeated calls, as on each resize, don't restart a
// running fade.
void KanbanNavigationButton::setShown(bool shown)
{
    if (shown == _shown)
        return;
    _shown = shown;
    // The mouse is let through as soon as hiding starts, not when the fade ends, so a fading
    // button can't be pressed.
    setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    _fade->stop();
    // The fade starts from the opacity reached so far: hiding at 0.4 goes from 0.4 to 0 and
    // doesn't jump to 1 first.
    _fade->setStartValue(_opacity);
    _fade->setEndValue(shown ? 1.0 : 0.0);
    _fade->start();
    // A button hidden under the pointer drops its hover look here instead of relying on a leave
    // event while it ignores the mouse.
    if (!shown && _hovered) {
        _hovered = false;
        update();
    }
}

void KanbanNavigationButton::paintEvent(QPaintEvent *)
{
    if (_opacity <= 0)
        return;
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(_opacity);
    const bool left = _direction == Direction::Left;
    const qreal strip = _hovered ? kStripHoveredWidth : kStripWidth;
    // Both strips hug the outer edge. With a width of 56 and an idle strip of 40, the right band
    // starts at x = 16; the gradient likewise fades from the outer edge inwards.
    const QRectF band(left ? 0 : width() - strip, 0, strip, height());
    QLinearGradient gradient(
        left ? band.topLeft() : band.topRight(), left ? band.topRight() : band.topLeft());
    gradient.setColorAt(0, ui::withAlpha(theme.colors.surface, _hovered ? 0.95 : 0.8));
    gradient.setColorAt(1, ui::withAlpha(theme.colors.surface, 0));
    painter.fillRect(band, gradient);
    const qreal size = _hovered ? 40 : 32;
    const QRectF button(band.center().x() - size / 2, height() / 2.0 - size / 2, size, size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        _hovered ? ui::withAlpha(theme.colors.primary, 0.3) : argb(fixedcolors::kBlack, 20));
    painter.drawEllipse(button.adjusted(-2, -1, 2, 3));
    painter.setBrush(_hovered ? theme.colors.primary : theme.colors.surfaceContainerHighest);
    painter.drawEllipse(button);
    ui::paintIcon(painter, button.adjusted(6, 6, -6, -6),
        left ? u"chevron_left"_s : u"chevron_right"_s,
        _hovered ? theme.colors.onPrimary : theme.colors.onSurfaceVariant);
}

void KanbanNavigationButton::enterEvent(QEnterEvent *)
{
    _hovered = true;
    update();
}

void KanbanNavigationButton::leaveEvent(QEvent *)
{
    _hovered = false;
    update();
}

// Counts as a click only when the left button is released inside the widget, so a press can be
// called off by moving away before letting go.
void KanbanNavigationButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit pressed();
}

ScrollableKanbanWrapper::ScrollableKanbanWrapper(
    QWidget *row, bool showNavigationButtons, QWidget *parent)
    : QWidget(parent)
    , _area(new QScrollArea(this))
    , _step(nullptr)
{
    setObjectName(u"scrollableKanbanWrapper"_s);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    _area->setObjectName(u"kanbanScrollArea"_s);
    _area->setFrameShape(QFrame::NoFrame);
    _area->setWidgetResizable(true);
    _area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    _area->setFocusPolicy(Qt::NoFocus);
    _area->setWidget(row);
    _step = new QPropertyAnimation(scrollBar(), "value", this);
    _step->setDuration(kStepMs);
    _step->setEasingCurve(QEasingCurve::InOutCubic);
    if (showNavigationButtons) {
        _left = new KanbanNavigationButton(KanbanNavigationButton::Direction::Left, this);
        _right = new KanbanNavigationButton(KanbanNavigationButton::Direction::Right, this);
        connect(
            _left, &KanbanNavigationButton::pressed, this, &ScrollableKanbanWrapper::scrollLeft);
        connect(
            _right, &KanbanNavigationButton::pressed, this, &ScrollableKanbanWrapper::scrollRight);
    }
    connect(
        scrollBar(), &QScrollBar::valueChanged, this, &ScrollableKanbanWrapper::updateScrollState);
    connect(
        scrollBar(), &QScrollBar::rangeChanged, this, &ScrollableKanbanWrapper::updateScrollState);
    // The bar has no final range before the layout has run, so this reading waits for the event
    // loop.
    QTimer::singleShot(0, this, &ScrollableKanbanWrapper::updateScrollState);
}

QScrollBar *ScrollableKanbanWrapper::scrollBar() const
{
    return _area->horizontalScrollBar();
}

// Glides the bar to `offset`, held within its range: from 100 with a maximum of 300, a step right
// asks for 430 and ends at 300. A call in mid-glide starts from the value reached, so a quick
// second key press adds its step to the present position, not to the earlier target.
void ScrollableKanbanWrapper::animateTo(int offset)
{
    _step->stop();
    _step->setStartValue(scrollBar()->value());
    _step->setEndValue(std::clamp(offset, 0, scrollBar()->maximum()));
    _step->start();
}

void ScrollableKanbanWrapper::scrollLeft()
{
    animateTo(std::max(0, scrollBar()->value() - kScrollStep));
}

void ScrollableKanbanWrapper::scrollRight()
{
    animateTo(scrollBar()->value() + kScrollStep);
}

void ScrollableKanbanWrapper::updateScrollState()
{
    const QScrollBar *bar = scrollBar();
    const bool left = bar->value() > 0;
    const bool right = bar->value() < bar->maximum();
    if (left == _canScrollLeft && right == _canScrollRight)
        return;
    _canScrollLeft = left;
    _canScrollRight = right;
    if (_left)
        _left->setShown(left);
    if (_right)
        _right->setShown(right);
}

void ScrollableKanbanWrapper::placeButtons()
{
    _area->setGeometry(rect());
    // The buttons end above a visible scroll bar so that they don't cover it, and are raised to
    // lie over the scroll area.
    const int bar = scrollBar()->isVisible() ? scrollBar()->height() : 0;
    if (_left) {
        _left->setGeometry(0, 0, kStripHoveredWidth, height() - bar);
        _left->raise();
    }
    if (_right) {
        _right->setGeometry(width() - kStripHoveredWidth, 0, kStripHoveredWidth, height() - bar);
        _right->raise();
    }
}

void ScrollableKanbanWrapper::resizeEvent(QResizeEvent *)
{
    placeButtons();
    // The flags start as left closed and right open while both buttons start hidden, and
    // updateScrollState() returns early when the flags already match. Passing them on here is what
    // shows the right button on a board that can scroll from the start.
    if (_left)
        _left->setShown(_canScrollLeft);
    if (_right)
        _right->setShown(_canScrollRight);
}

void ScrollableKanbanWrapper::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left) {
        scrollLeft();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Right) {
        scrollRight();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Presses that the cards leave unhandled travel up to here: they focus the board and may start
// a drag of the background.
void ScrollableKanbanWrapper::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    _pressed = true;
    // The drag is measured from this fixed start, not from move to move, so rounding doesn't add
    // up.
    _dragStartX = event->globalPosition().x();
    _dragStartOffset = scrollBar()->value();
}

void ScrollableKanbanWrapper::mouseMoveEvent(QMouseEvent *event)
{
    if (!_pressed)
        return;
    // The content follows the pointer: moving from x = 400 to 350 gives dx = 50, so an offset of
    // 100 becomes 150.
    const qreal dx = _dragStartX - event->globalPosition().x();
    // The threshold counts only until the drag has begun; after that small distances scroll too,
    // so the board can be brought back to where it started.
    if (!_dragging && std::abs(dx) < kBoardDragThreshold)
        return;
    if (!_dragging) {
        _dragging = true;
        // A glide still running would overwrite the dragged value on its next tick.
        _step->stop();
        setCursor(Qt::ClosedHandCursor);
    }
    scrollBar()->setValue(std::clamp(int(_dragStartOffset + dx), 0, scrollBar()->maximum()));
}

void ScrollableKanbanWrapper::mouseReleaseEvent(QMouseEvent *)
{
    _pressed = false;
    if (_dragging) {
        _dragging = false;
        setCursor(Qt::OpenHandCursor);
    }
}
