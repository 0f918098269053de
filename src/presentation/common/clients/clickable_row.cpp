#include "presentation/common/clients/clickable_row.h"

#include <QMouseEvent>

ClickableRow::ClickableRow(std::function<void()> onClick, QWidget *parent)
    : QWidget(parent)
    , _onClick(std::move(onClick))
{
    if (_onClick)
        setCursor(Qt::PointingHandCursor);
}

void ClickableRow::mousePressEvent(QMouseEvent *event)
{
    // The press is the row's, so that a sheet or list around it does not take the gesture.
    if (_onClick && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ClickableRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (_onClick && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        _onClick();
    QWidget::mouseReleaseEvent(event);
}
