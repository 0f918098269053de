/*
 * Draws a radio button as a ring, with a dot when checked, centred in a 40-pixel target that also
 * carries the state layer. Checking and exclusivity are left to QAbstractButton; this code picks
 * colours and paints. The base class adds the focus ring and the label to the right of the target.
 */
#include "ui/buttons/radio_button.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

namespace ui {
namespace {
constexpr int kRadioTarget = 40;
}

RadioButton::RadioButton(const QString &label, QWidget *parent)
    : StateButton(parent)
{
    setText(label);
    setCheckable(true);
    setAutoExclusive(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QColor RadioButton::ringColor() const
{
    const Theme &t = theme();
    if (!isEnabled())
        return withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    return isChecked() ? t.components.radio.fill.value_or(t.colors.primary)
                       : t.colors.onSurfaceVariant;
}

QSize RadioButton::sizeHint() const
{
    const Theme &t = theme();
    const QFontMetrics metrics(t.font(t.text.bodyMedium));
    // paintFocusAndLabel() starts the text xs after the target, so sm is what remains free behind
    // it.
    const int textWidth
        = text().isEmpty() ? 0 : metrics.horizontalAdvance(text()) + t.spacing.xs + t.spacing.sm;
    return { kRadioTarget + textWidth, kRadioTarget };
}

void RadioButton::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    const int size = t.components.radio.size;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF target(0, (height() - kRadioTarget) / 2.0, kRadioTarget, kRadioTarget);
    const QColor color = ringColor();
    QPainterPath halo;
    halo.addEllipse(target);
    paintStateLayer(painter, halo, isChecked() ? color : t.colors.onSurface, stateOpacity());
    // The 2-pixel pen straddles the ellipse, hence the inset of 1: a size of 20 gives an 18-pixel
    // ellipse whose stroke reaches 20 across.
    const QRectF ring(target.center().x() - size / 2.0 + 1, target.center().y() - size / 2.0 + 1,
        size - 2, size - 2);
    painter.setPen(QPen(color, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // The radius is a quarter of the size, so a 20-pixel ring holds a 10-pixel dot.
        painter.drawEllipse(ring.center(), size / 4.0, size / 4.0);
    }
    paintFocusAndLabel(painter, target, t);
}

} // namespace ui
