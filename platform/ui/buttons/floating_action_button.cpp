/*
 * Paints a floating action button either as a centred icon or, when it has text, as an icon with a
 * label to its right. The text alone switches between the two forms, and sizeHint() and
 * paintEvent() must agree on the same paddings and gap for the label to fit.
 */
#include "ui/buttons/floating_action_button.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

namespace ui {

namespace {
constexpr int kFabIconSize = 24;
constexpr int kExtendedPadding = 16;
} // namespace

FloatingActionButton::FloatingActionButton(
    const QString &iconName, const QString &label, QWidget *parent)
    : StateButton(parent)
    , _iconName(iconName)
{
    setText(label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor FloatingActionButton::containerColor() const
{
    const Theme &t = theme();
    if (!isEnabled())
        return withAlpha(t.colors.onSurface, kDisabledContainerOpacity);
    // The theme's own colour for this button wins, and the scheme's primary container stands in
    // when none is set.
    return t.components.fab.background.value_or(t.colors.primaryContainer);
}

QColor FloatingActionButton::contentColor() const
{
    const Theme &t = theme();
    if (!isEnabled())
        return withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    return t.components.fab.foreground.value_or(t.colors.onPrimaryContainer);
}

QSize FloatingActionButton::sizeHint() const
{
    const Theme &t = theme();
    const int size = t.components.fab.size;
    // The 4 extra pixels make up for the 2 pixel inset in paintEvent(): a size of 56 asks for 60
    // and paints 56.
    if (!isExtended())
        return { size + 4, size + 4 };
    const QFontMetrics metrics(t.font(t.text.labelLarge));
    // With a gap of 12 and a label of 50, this gives 32 + 24 + 12 + 50 + 4 = 122.
    return { kExtendedPadding * 2 + kFabIconSize + t.spacing.md + metrics.horizontalAdvance(text())
            + 4,
        size + 4 };
}

void FloatingActionButton::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(2, 2, -2, -2);
    const qreal radius = t.components.fab.radius;
    const QPainterPath path = roundedPath(shape, radius);
    painter.fillPath(path, containerColor());
    const QColor content = contentColor();
    paintStateLayer(painter, path, content, stateOpacity());
    // An icon alone is centred: in a button 60 wide it starts at 30 - 12 = 18.
    const qreal iconX
        = isExtended() ? shape.left() + kExtendedPadding : shape.center().x() - kFabIconSize / 2.0;
    paintIcon(painter,
        QRectF(iconX, shape.center().y() - kFabIconSize / 2.0, kFabIconSize, kFabIconSize),
        _iconName, content);
    if (isExtended()) {
        painter.setFont(t.font(t.text.labelLarge));
        painter.setPen(content);
        // The label starts after the padding, icon and gap, 52 pixels into the shape when the gap
        // is 12. A label of 50 then ends at 102 of 118, leaving the same padding of 16 on the
        // right.
        painter.drawText(shape.adjusted(kExtendedPadding + kFabIconSize + t.spacing.md, 0, 0, 0),
            Qt::AlignVCenter | Qt::AlignLeft, text());
    }
    if (focusVisible())
        paintFocusRing(painter, shape, radius, t);
}

} // namespace ui
