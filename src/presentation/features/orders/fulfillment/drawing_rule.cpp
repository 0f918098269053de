/*
 * Paints a fixed-height strip in one colour, looked up at each paint, so a repaint takes the
 * current theme.
 */
#include "presentation/features/orders/fulfillment/drawing_rule.h"

#include "core/theme/tv_colors.h"

#include "ui/theme.h"

#include <QPainter>

DrawingRule::DrawingRule(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(2);
}

void DrawingRule::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), TvColors::of(ui::theme())[u"drawing"]);
}
