/*
 * Paints a rounded surface that can act as a button and can carry a coloured strip across its top.
 * An outer layout without margins holds the strip and, below it, the padded layout that callers
 * fill. Mouse and keyboard input only count once setClickable() has turned them on, and both end
 * in the clicked signal.
 */
#include "ui/card.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace ui {

Card::Card(Variant variant, QWidget *parent)
    : QFrame(parent)
    , _variant(variant)
    , _frame(new QVBoxLayout(this))
    , _layout(new QVBoxLayout)
{
    setAttribute(Qt::WA_Hover);
    _frame->setContentsMargins(0, 0, 0, 0);
    _frame->setSpacing(0);
    _frame->addLayout(_layout);
    _layout->setContentsMargins(theme().components.card.padding);
    _layout->setSpacing(theme().spacing.sm);
}

QColor Card::containerColor() const
{
    const Theme &t = theme();
    // A colour set in the theme replaces that of every variant.
    if (t.components.card.color)
        return *t.components.card.color;
    switch (_variant) {
    case Variant::Outlined:
        return t.colors.surface;
    case Variant::Filled:
        return t.colors.surfaceContainerHighest;
    case Variant::Elevated:
        return t.colors.surfaceContainerLow;
    }
    return t.colors.surface;
}

void Card::setClickable(bool clickable)
{
    _clickable = clickable;
    setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Card::setHeaderStrip(QWidget *strip, const QColor &fill)
{
    // The previous strip is destroyed first, so the new one must be a different widget. Inserting
    // it into the layout makes the card its parent.
    delete _strip;
    _strip = strip;
    _stripFill = fill;
    _frame->insertWidget(0, _strip);
    update();
}

void Card::setRadius(qreal radius)
{
    _radius = radius;
    update();
}

qreal Card::radius() const
{
    return _radius.value_or(theme().components.card.radius);
}

bool Card::event(QEvent *event)
{
    // The padding was copied into the layout, so it has to be read again when the style or palette
    // changes; radius and colours are looked up while painting.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        _layout->setContentsMargins(theme().components.card.padding);
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QFrame::event(event);
}

void Card::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    const CardTheme &c = t.components.card;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath path = roundedPath(shape, radius());
    painter.fillPath(path, containerColor());
    if (_strip && _strip->isVisible()) {
        QPainterPath top;
        // QRect::bottom() is the last row inside, hence the 1: a strip 48 high at the top ends at
        // 47, and the fill at 48.
        top.addRect(QRectF(0, 0, width(), _strip->geometry().bottom() + 1));
        // The card fills behind the strip itself, since clipping to its own path is what rounds
        // the strip's top corners.
        painter.fillPath(path.intersected(top), _stripFill);
    }
    if (_variant == Variant::Outlined && c.borderWidth > 0) {
        painter.setPen(QPen(c.border.value_or(t.colors.outlineVariant), c.borderWidth));
        painter.drawPath(path);
    }
    if (_clickable && isEnabled()) {
        // Pressing outranks focus, and focus outranks hovering. Focus gained by a click counts as
        // well, so the ring also shows after one.
        const qreal opacity = _pressed ? kPressedOpacity
            : hasFocus()               ? kFocusOpacity
            : underMouse()             ? kHoverOpacity
                                       : 0;
        paintStateLayer(painter, path, t.colors.onSurface, opacity);
        if (hasFocus())
            paintFocusRing(painter, shape.adjusted(2, 2, -2, -2), radius(), t);
    }
}

void Card::mousePressEvent(QMouseEvent *event)
{
    if (_clickable && event->button() == Qt::LeftButton) {
        _pressed = true;
        update();
    }
    QFrame::mousePressEvent(event);
}

void Card::mouseReleaseEvent(QMouseEvent *event)
{
    if (_clickable && _pressed) {
        _pressed = false;
        update();
        // Releasing outside the card cancels the click, but the pressed state is cleared either
        // way. The base handler still runs after the signal, so a slot must not delete the card
        // directly.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    }
    QFrame::mouseReleaseEvent(event);
}

void Card::keyPressEvent(QKeyEvent *event)
{
    if (_clickable
        && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
            || event->key() == Qt::Key_Enter)) {
        // Keys emit on the press itself and leave _pressed alone, so no press layer appears.
        // Returning here keeps the key from the base handler.
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace ui
