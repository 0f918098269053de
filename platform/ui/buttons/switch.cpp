/*
 * Draws an on/off switch: a rounded track, an outline while off, a thumb at one end and an
 * optional label. The checked state lives in QAbstractButton, and trackColor() and thumbColor()
 * derive the colours from it. Theme overrides for the parts apply only while the switch is
 * enabled. sizeHint() and paintEvent() share the same margins and have to change together.
 */
#include "ui/buttons/switch.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

namespace ui {

Switch::Switch(const QString &label, QWidget *parent)
    : StateButton(parent)
{
    setText(label);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QColor Switch::trackColor() const
{
    const Theme &t = theme();
    const SwitchTheme &s = t.components.switches;
    if (!isEnabled())
        return isChecked() ? withAlpha(t.colors.onSurface, kDisabledContainerOpacity)
                           : withAlpha(t.colors.surfaceContainerHighest, kDisabledContainerOpacity);
    return isChecked() ? s.selectedTrack.value_or(t.colors.primary)
                       : s.track.value_or(t.colors.surfaceContainerHighest);
}

QColor Switch::thumbColor() const
{
    const Theme &t = theme();
    const SwitchTheme &s = t.components.switches;
    if (!isEnabled())
        return isChecked() ? t.colors.surface
                           : withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    return isChecked() ? s.selectedThumb.value_or(t.colors.onPrimary)
                       : s.thumb.value_or(t.colors.outline);
}

QSize Switch::sizeHint() const
{
    const Theme &t = theme();
    const SwitchTheme &s = t.components.switches;
    const QFontMetrics metrics(t.font(t.text.bodyMedium));
    const int textWidth
        = text().isEmpty() ? 0 : metrics.horizontalAdvance(text()) + t.spacing.md + t.spacing.sm;
    // The 8 is a margin of 4 on each side of the track, which paintEvent() starts at x = 4. The
    // height is at least 40 to hold the halo of radius 20. A 52 by 32 track without a label gives
    // 60 by 40.
    return { s.trackWidth + 8 + textWidth, qMax(40, s.trackHeight + 8) };
}

void Switch::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    const SwitchTheme &s = t.components.switches;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(4, (height() - s.trackHeight) / 2.0, s.trackWidth, s.trackHeight);
    const qreal radius = s.trackHeight / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor());
    painter.drawRoundedRect(track, radius, radius);
    if (!isChecked()) {
        painter.setPen(QPen(isEnabled() ? s.outline.value_or(t.colors.outline)
                                        : withAlpha(t.colors.onSurface, kDisabledContainerOpacity),
            2));
        painter.setBrush(Qt::NoBrush);
        // The 2-pixel pen straddles its path, so rectangle and radius shrink by 1 to keep the
        // stroke within the track.
        painter.drawRoundedRect(track.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
    // The thumb grows when selected or pressed, as in Material 3.
    const qreal thumb = isDown() ? 28 : (isChecked() ? 24 : 16);
    // The centre sits one track radius in from the end. With a 52 by 32 track that is x = 20 when
    // off and x = 40 when on, so the halo spans 0 to 40 or 20 to 60.
    const QPointF centre(
        isChecked() ? track.right() - radius : track.left() + radius, track.center().y());
    QPainterPath halo;
    halo.addEllipse(centre, 20, 20);
    paintStateLayer(
        painter, halo, isChecked() ? t.colors.primary : t.colors.onSurface, stateOpacity());
    painter.setPen(Qt::NoPen);
    painter.setBrush(thumbColor());
    painter.drawEllipse(centre, thumb / 2.0, thumb / 2.0);
    if (focusVisible())
        paintFocusRing(painter, track, radius, t);
    if (!text().isEmpty()) {
        painter.setFont(t.font(t.text.bodyMedium));
        painter.setPen(isEnabled() ? t.colors.onSurface
                                   : withAlpha(t.colors.onSurface, kDisabledContentOpacity));
        painter.drawText(QRectF(track.right() + t.spacing.md, 0, width() - track.right(), height()),
            Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}

} // namespace ui
