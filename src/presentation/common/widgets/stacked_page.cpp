/*
 * Each old page leaves the layout before its deferred deletion, so the count falls and the loop
 * ends.
 */
#include "presentation/common/widgets/stacked_page.h"

#include <QStackedLayout>
#include <QWidget>

void replaceStackedPage(QStackedLayout *stack, QWidget *page)
{
    while (stack->count() > 0) {
        QWidget *old = stack->widget(0);
        stack->removeWidget(old);
        old->deleteLater();
    }
    stack->addWidget(page);
}
