#include "ui/page_scroll.h"

#include <QEvent>
#include <QScrollArea>
#include <QSizePolicy>
#include <QWidget>

namespace ui {

namespace {

// A page that settles takes one nested resize, two when a bar comes with it.
constexpr int kMostNestedResizes = 4;

} // namespace

bool SettlingScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Resize || watched != widget())
        return QScrollArea::eventFilter(watched, event);
    if (_nestedResizes >= kMostNestedResizes)
        return false;
    ++_nestedResizes;
    const bool filtered = QScrollArea::eventFilter(watched, event);
    --_nestedResizes;
    return filtered;
}

void setScrolledPage(QScrollArea *scroll, QWidget *page)
{
    // Without a shrink flag the area sizes the page to at least its size hint.
    page->setSizePolicy(page->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    scroll->setWidget(page);
}

} // namespace ui
