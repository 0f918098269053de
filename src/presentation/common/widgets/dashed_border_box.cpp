/*
 * Frames a child widget with a dashed outline. The painting is a free function, so other widgets
 * can draw the same outline with their own painter.
 */
#include "presentation/common/widgets/dashed_border_box.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kDashLength = 4;
constexpr qreal kDashCorner = 8;

} // namespace

DashedBorderBox::DashedBorderBox(QWidget *child, QColor color, QWidget *parent)
    : QWidget(parent)
    , _color(std::move(color))
{
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    box->addWidget(child);
}

void paintDashedOutline(QPainter &painter, const QRectF &rect, const QColor &color)
{
    // The caller's pen, brush and hints come back at restore.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Dash lengths count in pen widths, so a wider pen would stretch the dashes too.
    QPen pen(color, 1);
    // Dashes of 4 and gaps of 4, from the start of the outline.
    pen.setDashPattern({ kDashLength, kDashLength });
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath outline;
    outline.addRoundedRect(rect, kDashCorner, kDashCorner);
    painter.drawPath(outline);
    painter.restore();
}

void DashedBorderBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Inset by half the pen's width, so that the line stays inside the widget.
    paintDashedOutline(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), _color);
}
