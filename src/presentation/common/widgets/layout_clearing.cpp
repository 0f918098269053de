#include "presentation/common/widgets/layout_clearing.h"

#include <QLayout>
#include <QWidget>

void deleteLayoutItems(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}
