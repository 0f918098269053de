/*
 * Paints a pill with an icon and a text in one colour. The constructor sets the font, sizeHint()
 * measures with it, and paintEvent() lays the parts out with the same spacings, so a change to one
 * of the two needs the same change in the other.
 */
#include "presentation/features/calendar_settings/schedule_templates/template_step_chip.h"

#include "core/utils/readable_color.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>

namespace {

constexpr int kStepIconSize = 16;

} // namespace

TemplateStepChip::TemplateStepChip(const QColor &color, QString icon, QString text, QWidget *parent)
    : QWidget(parent)
    , _color(color)
    , _icon(std::move(icon))
    , _text(std::move(text))
{
    setFont(ui::theme().font(ui::theme().text.labelMedium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TemplateStepChip::sizeHint() const
{
    const ui::Spacing &spacing = ui::theme().spacing;
    const QFontMetrics metrics(font());
    // With sm at 8, xs at 4 and a text 50 wide, the width is 8 + 16 + 4 + 50 + 8 = 86.
    return { spacing.sm + kStepIconSize + spacing.xs + metrics.horizontalAdvance(_text)
            + spacing.sm,
        std::max(kStepIconSize, metrics.height()) + 2 * spacing.xs };
}

void TemplateStepChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ui::Spacing &spacing = ui::theme().spacing;
    // A line one pixel wide is centred on its path, so half a pixel of inset keeps the border
    // inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = _color;
    fill.setAlphaF(0.12);
    QColor border = _color;
    border.setAlphaF(0.5);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    // The type's colour on its own tint may be too faint to read on the page's surface.
    const QColor ink = ReadableColor::readableOn(_color, ui::theme().colors.surface);
    const QRectF iconBox(
        spacing.sm, (height() - kStepIconSize) / 2.0, kStepIconSize, kStepIconSize);
    ui::paintIcon(painter, iconBox, _icon, ink);
    painter.setPen(ink);
    painter.drawText(QRectF(iconBox.right() + spacing.xs, 0, width(), height()),
        Qt::AlignVCenter | Qt::AlignLeft, _text);
}
