#include "presentation/common/widgets/layout_clearing.h"

#include <QLayout>
#include <QWidget>

void deleteLayoutItems(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Later: the widget may be the button whose click asked for the new rows.
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}
