/*
 * Gives the pills focus, a fixed size and one tap callback, run by mouse or keyboard; without a
 * callback, input goes on to QWidget.
 */
#include "presentation/features/dashboard/hero/briefing_pill.h"

#include <QKeyEvent>
#include <QMouseEvent>

BriefingPill::BriefingPill(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void BriefingPill::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the pill cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
    QWidget::mouseReleaseEvent(event);
}

void BriefingPill::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space)
        && _onTap) {
        _onTap();
        // The key is used up here and does not travel on to the parent.
        return;
    }
    QWidget::keyPressEvent(event);
}
