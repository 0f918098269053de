#include "ui/page_scroll.h"

#include <QScrollArea>
#include <QSizePolicy>
#include <QWidget>

namespace ui {

void setScrolledPage(QScrollArea *scroll, QWidget *page)
{
    // Without a shrink flag the area sizes the page to at least its size hint.
    page->setSizePolicy(page->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    scroll->setWidget(page);
}

} // namespace ui
