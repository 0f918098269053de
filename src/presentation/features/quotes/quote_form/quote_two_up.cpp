#include "presentation/features/quotes/quote_form/quote_two_up.h"

#include <QBoxLayout>
#include <QResizeEvent>

QuoteTwoUp::QuoteTwoUp(QWidget *first, QWidget *second, QWidget *parent)
    : QWidget(parent)
    , _layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(kGap);
    _layout->addWidget(first, 0, Qt::AlignTop);
    _layout->addWidget(second, 0, Qt::AlignTop);
    // As tall as the fields it holds, never taller.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

bool QuoteTwoUp::isSideBySide() const
{
    return _layout->direction() == QBoxLayout::LeftToRight;
}

void QuoteTwoUp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeFor(event->size().width());
}

void QuoteTwoUp::arrangeFor(int width)
{
    const auto direction
        = width >= kSideBySideWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (_layout->direction() == direction)
        return;
    _layout->setDirection(direction);
    // Side by side each takes half the width; stacked, both take all of it.
    const int share = direction == QBoxLayout::LeftToRight ? 1 : 0;
    _layout->setStretch(0, share);
    _layout->setStretch(1, share);
}
