/*
 * Takes widgets out of layouts while a signal from one of them may still be running: an outgoing
 * widget is hidden at once and deleted through deleteLater.
 */
#include "presentation/common/widgets/layout_clearing.h"

#include <QBoxLayout>
#include <QLayout>
#include <QStackedLayout>
#include <QWidget>

void deleteLayoutItems(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Later: the widget may be the button whose click asked for the new rows.
        if (QWidget *widget = item->widget()) {
            widget->hide();
            // Until the deferred delete runs, the widget would otherwise still be a child of its
            // old parent.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

QWidget *swapLayoutWidget(QBoxLayout *layout, QWidget *current, QWidget *next, int stretch)
{
    if (!current) {
        layout->addWidget(next, stretch);
        return next;
    }
    layout->replaceWidget(current, next);
    current->hide();
    current->deleteLater();
    return next;
}

QWidget *swapStackedPage(QStackedLayout *stack, QWidget *current, QWidget *next)
{
    if (current) {
        stack->removeWidget(current);
        current->hide();
        current->deleteLater();
    }
    // A stacked layout makes an added page current by itself only when it was empty.
    stack->addWidget(next);
    stack->setCurrentWidget(next);
    return next;
}
