/*
 * Draws a chip by hand from a fixed `Look`. The width helpers feed `sizeHint`, while `paintEvent`
 * advances `x` by the same sizes and gaps, so a change to one side must be made in the other or
 * the label and icons no longer fit.
 */
#include "presentation/features/projects/board/kanban_filter_chip.h"

#include "core/theme/radius_scale_theme.h"
#include "core/utils/readable_color.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kFilterChipHeight = 32;
constexpr int kFilterChipPadding = 12;
constexpr int kFilterChipGap = 6;

} // namespace

KanbanFilterChip::KanbanFilterChip(Look look, QWidget *parent)
    : QAbstractButton(parent)
    , _look(std::move(look))
{
    setCursor(Qt::PointingHandCursor);
    setText(_look.label);
    setAccessibleName(_look.label);
    // A click only emits the signal; the selected look comes from `_look` and does not toggle.
    setCheckable(false);
}

// Room before the label, gap included: 14 + 6 = 20 for a default icon, 10 + 6 = 16 for the dot. An
// icon wins over a dot, and a selected chip keeps neither unless `keepLeadingIcon` holds its icon.
int KanbanFilterChip::leadingWidth() const
{
    if (!_look.leadingIcon.isEmpty() && (!_look.selected || _look.keepLeadingIcon))
        return _look.leadingIconSize + kFilterChipGap;
    if (_look.selected)
        return 0;
    if (!_look.leadingIcon.isEmpty())
        return _look.leadingIconSize + kFilterChipGap;
    return _look.leadingDot ? 10 + kFilterChipGap : 0;
}

int KanbanFilterChip::trailingWidth() const
{
    // A 14 wide arrow and the 4 between it and the label.
    return _look.selected && !_look.trailingIcon.isEmpty() ? 14 + 4 : 0;
}

QSize KanbanFilterChip::sizeHint() const
{
    const ui::Theme &theme = ui::theme();
    const QFontMetrics metrics(theme.font(theme.text.labelLarge));
    // A 50 wide label with a default icon, not selected, gives 24 + 20 + 50 + 0 = 94.
    return { kFilterChipPadding * 2 + leadingWidth() + metrics.horizontalAdvance(_look.label)
            + trailingWidth(),
        kFilterChipHeight };
}

void KanbanFilterChip::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = 8 * RadiusScaleTheme::of(theme);
    // Inset by half of the 1.5 pen, so the selected outline is not cut off at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    if (_look.selected) {
        painter.fillPath(shape, ui::withAlpha(_look.tint, _look.fillOpacity));
        painter.setPen(QPen(_look.tint, 1.5));
    } else {
        painter.setPen(QPen(ui::withAlpha(theme.colors.outline, 0.5), 1));
    }
    // No brush is set yet, so this strokes the outline without filling it.
    painter.drawPath(shape);

    // Adjusted for a contrast of 3.0 on the surface, for icons and the selected label; fill,
    // outline and dot keep the raw tint.
    const QColor tint = ReadableColor::readableOn(_look.tint, theme.colors.surface, 3.0);
    qreal x = kFilterChipPadding;
    const qreal middle = height() / 2.0;
    if (!_look.leadingIcon.isEmpty() && (!_look.selected || _look.keepLeadingIcon)) {
        const int size = _look.leadingIconSize;
        ui::paintIcon(painter, QRectF(x, middle - size / 2.0, size, size), _look.leadingIcon, tint);
        x += size + kFilterChipGap;
    } else if (!_look.selected && _look.leadingDot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(_look.tint);
        painter.drawEllipse(QPointF(x + 5, middle), 5, 5);
        x += 10 + kFilterChipGap;
    }
    const QFont font = theme.font(theme.text.labelLarge);
    painter.setFont(font);
    painter.setPen(_look.selected ? tint : theme.colors.onSurface);
    const int textWidth = QFontMetrics(font).horizontalAdvance(_look.label);
    painter.drawText(
        QRectF(x, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, _look.label);
    x += textWidth + 4;
    if (trailingWidth() > 0)
        ui::paintIcon(painter, QRectF(x, middle - 7, 14, 14), _look.trailingIcon, tint);
}
