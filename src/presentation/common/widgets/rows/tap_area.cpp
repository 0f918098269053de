/*
 * Runs the callback on a left release, checking the position because a release still arrives after
 * the pointer has left the pressed widget.
 */
#include "presentation/common/widgets/rows/tap_area.h"

#include <QMouseEvent>

TapArea::TapArea(std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _onTap(std::move(onTap))
{
    if (_onTap)
        setCursor(Qt::PointingHandCursor);
}

void TapArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (_onTap && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint())) {
        _onTap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
