#include "presentation/common/clients/clickable_row.h"

#include <QMouseEvent>

ClickableRow::ClickableRow(std::function<void()> onClick, QWidget *parent)
    : QWidget(parent)
    , _onClick(std::move(onClick))
{
    if (_onClick)
        setCursor(Qt::PointingHandCursor);
}

void ClickableRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (_onClick && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        _onClick();
    QWidget::mouseReleaseEvent(event);
}
