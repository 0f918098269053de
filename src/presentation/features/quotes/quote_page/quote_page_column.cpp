/*
 * Sizes a column by its layout's hint plus the widget's own margins, or by QWidget's plain hint
 * without a layout.
 */
#include "presentation/features/quotes/quote_page/quote_page_column.h"

#include <QLayout>

QSize layoutHintWithoutHeightForWidth(const QWidget &container)
{
    const QLayout *layout = container.layout();
    if (!layout)
        return container.QWidget::sizeHint();
    return layout->sizeHint().grownBy(container.contentsMargins());
}

QSize QuotePageColumn::sizeHint() const
{
    return layoutHintWithoutHeightForWidth(*this);
}
