#include "ui/page_scroll.h"

#include <QScrollArea>
#include <QSizePolicy>
#include <QWidget>

namespace ui {

bool PageScrollArea::focusNextPrevChild(bool next)
{
    // The focus is handed on from a control being hidden, switched off while its work runs or
    // taken down, not moved by a key.
    const QWidget *leaving = focusWidget();
    if (!leaving || !leaving->isVisible() || !leaving->isEnabled())
        return QWidget::focusNextPrevChild(next);
    return QScrollArea::focusNextPrevChild(next);
}

void setScrolledPage(QScrollArea *scroll, QWidget *page)
{
    // Without a shrink flag the area sizes the page to at least its size hint.
    page->setSizePolicy(page->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    scroll->setWidget(page);
}

QScrollArea *surfaceScroll(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

} // namespace ui
