#include "presentation/features/quotes/quote_form/quote_two_up.h"

#include "ui/theme.h"

#include <QLayout>
#include <QResizeEvent>

QuoteTwoUp::QuoteTwoUp(QWidget *first, QWidget *second, QWidget *parent)
    : PairRow(first, second, parent)
{
    // The editor's pairs stand as far apart as its cards.
    layout()->setSpacing(ui::theme().spacing.lg);
    layout()->setAlignment(first, Qt::AlignTop);
    layout()->setAlignment(second, Qt::AlignTop);
    // As tall as the fields it holds, never taller.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void QuoteTwoUp::resizeEvent(QResizeEvent *event)
{
    PairRow::resizeEvent(event);
    const bool sideBySide = event->size().width() >= kSideBySideWidth;
    if (sideBySide != isSideBySide())
        setSideBySide(sideBySide);
}
