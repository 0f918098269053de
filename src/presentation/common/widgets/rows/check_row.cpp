/*
 * Turns a mouse release that ends inside the row into a click on its box.
 */
#include "presentation/common/widgets/rows/check_row.h"

#include "ui/buttons/checkbox.h"

#include <QMouseEvent>

CheckRow::CheckRow(ui::Checkbox *box, QWidget *parent)
    : QWidget(parent)
    , _box(box)
{
    setCursor(Qt::PointingHandCursor);
}

void CheckRow::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the row and released outside changes nothing.
    if (rect().contains(event->position().toPoint()))
        _box->click();
}
