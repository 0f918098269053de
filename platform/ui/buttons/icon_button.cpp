/*
 * Draws a round, icon-only button whose colours follow from its variant, enabled state and check
 * state. containerColor() and contentColor() work these out from the current theme on each call,
 * and paintEvent() layers container, outline, state layer, icon and focus ring with them. The
 * setters store a value and ask for a repaint; no colour is cached.
 */
#include "ui/buttons/icon_button.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

namespace ui {

IconButton::IconButton(const QString &iconName, Variant variant, QWidget *parent)
    : StateButton(parent)
    , _iconName(iconName)
    , _variant(variant)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IconButton::setIconName(const QString &name)
{
    _iconName = name;
    update();
}

QColor IconButton::containerColor() const
{
    const ColorScheme &c = theme().colors;
    // A button that cannot be checked counts as selected here, so a plain Filled one gets primary,
    // not the muted colour of an unchecked toggle. Outlined tests isChecked() itself, since a
    // plain one has to stay transparent.
    const bool selected = !isCheckable() || isChecked();
    if (!isEnabled()) {
        return _variant == Variant::Filled || _variant == Variant::Tonal
            ? withAlpha(c.onSurface, kDisabledContainerOpacity)
            : QColor(Qt::transparent);
    }
    switch (_variant) {
    case Variant::Filled:
        return selected ? c.primary : c.surfaceContainerHighest;
    case Variant::Tonal:
        return selected ? c.secondaryContainer : c.surfaceContainerHighest;
    case Variant::Outlined:
        return isCheckable() && isChecked() ? c.inverseSurface : QColor(Qt::transparent);
    case Variant::Standard:
        return Qt::transparent;
    }
    return Qt::transparent;
}

void IconButton::setContentColor(const QColor &color)
{
    // An invalid QColor takes the override away again, because contentColor() uses it only while
    // it is valid and the button enabled.
    _contentOverride = color;
    update();
}

QColor IconButton::contentColor() const
{
    if (_contentOverride.isValid() && isEnabled())
        return _contentOverride;
    const ColorScheme &c = theme().colors;
    if (!isEnabled())
        return withAlpha(c.onSurface, kDisabledContentOpacity);
    const bool selected = isCheckable() && isChecked();
    switch (_variant) {
    case Variant::Filled:
        return !isCheckable() || selected ? c.onPrimary : c.primary;
    case Variant::Tonal:
        return !isCheckable() || selected ? c.onSecondaryContainer : c.onSurfaceVariant;
    case Variant::Outlined:
        return selected ? c.onInverseSurface : c.onSurfaceVariant;
    case Variant::Standard:
        return selected ? c.primary : c.onSurfaceVariant;
    }
    return c.onSurfaceVariant;
}

QSize IconButton::sizeHint() const
{
    // paintEvent() takes the same 4 pixels off again: a theme size of 40 gives a hint of 44 and a
    // circle 40 across.
    const int size = theme().components.buttons.iconButtonSize + 4;
    return { size, size };
}

void IconButton::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height()) - 4;
    const QRectF shape(
        rect().center().x() - side / 2.0 + 0.5, rect().center().y() - side / 2.0 + 0.5, side, side);
    const QPainterPath path = roundedPath(shape, side / 2.0);
    painter.fillPath(path, containerColor());
    if (_variant == Variant::Outlined && !(isCheckable() && isChecked())) {
        painter.setPen(QPen(isEnabled() ? t.colors.outline
                                        : withAlpha(t.colors.onSurface, kDisabledContainerOpacity),
            1));
        // The path moves in by half a pixel so that the 1-pixel pen, which straddles it, stays
        // inside the filled circle.
        painter.drawPath(roundedPath(shape.adjusted(0.5, 0.5, -0.5, -0.5), side / 2.0));
    }
    const QColor content = contentColor();
    // The layer is tinted with the icon's colour, override included, and goes below the icon.
    paintStateLayer(painter, path, content, stateOpacity());
    const qreal iconSize = side * 0.6;
    paintIcon(painter,
        QRectF(shape.center().x() - iconSize / 2, shape.center().y() - iconSize / 2, iconSize,
            iconSize),
        _iconName, content);
    if (focusVisible())
        paintFocusRing(painter, shape, side / 2.0, t);
}

} // namespace ui
