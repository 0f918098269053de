/*
 * Paints a stage's icon over a pale disc in a fixed square, using the colour and icon name copied
 * at construction.
 */
#include "presentation/features/settings/workflow_designer/stages/stage_badge.h"

#include "ui/icons.h"

#include <QPainter>

StageBadge::StageBadge(const KanbanStage &stage, int size, QWidget *parent)
    : QWidget(parent)
    , _color(QColor::fromRgba(stage.color()))
    , _icon(stage.icon())
{
    setFixedSize(size, size);
}

void StageBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor wash = _color;
    wash.setAlphaF(0.15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawEllipse(rect());
    // The icon is half the badge and centred: at size 36 it is 18 wide with 9 on each side.
    const qreal glyph = width() / 2.0;
    ui::paintIcon(painter, QRectF((width() - glyph) / 2, (height() - glyph) / 2, glyph, glyph),
        _icon, _color);
}
