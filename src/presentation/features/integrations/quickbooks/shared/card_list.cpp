/*
 * Gives the painted card lists one common setup and one common card width.
 */
#include "presentation/features/integrations/quickbooks/shared/card_list.h"

#include <QListView>
#include <QScrollBar>
#include <QStyle>

void setUpCardList(QListView *list)
{
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    list->setMouseTracking(true);
    list->viewport()->setAutoFillBackground(false);
}

int listCardWidth(const QAbstractItemView &view)
{
    // The bar's extent comes off whether or not it shows: 400 of room and a bar of 16 give cards
    // 384 wide.
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    return view.contentsRect().width() - bar;
}
