/*
 * Paints a fixed 28 px handle that lets mouse events through to whatever lies beneath it.
 */
#include "presentation/common/media/dot_control.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "ui/theme.h"

#include <QPainter>

DotControl::DotControl(QColor color, QWidget *parent)
    : QWidget(parent)
    , _color(color)
{
    setFixedSize(28, 28);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DotControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dot(4, 2, 20, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(argb(fixedcolors::kBlack), 0.3));
    // Shadow first, so the dot covers it: moved 2 down and grown by 1, it spans 3 to 25 both ways
    // and stays inside the widget.
    painter.drawEllipse(dot.translated(0, 2).adjusted(-1, -1, 1, 1));
    painter.setBrush(_color);
    painter.setPen(QPen(argb(fixedcolors::kWhite), 2));
    painter.drawEllipse(dot.adjusted(1, 1, -1, -1));
}
