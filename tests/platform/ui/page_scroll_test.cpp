#include "ui/page_scroll.h"

#include "ui_test_host.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

class PageScroll : public UiTest { };

TEST_F(PageScroll, APageTallerThanTheViewKeepsItsTextBoxesWholeAndScrolls)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *box = new QPlainTextEdit;
    column->addWidget(box);
    auto *tall = new QWidget;
    tall->setMinimumHeight(900);
    column->addWidget(tall);
    auto *scroll = place(new QScrollArea);
    scroll->setWidgetResizable(true);
    ui::setScrolledPage(scroll, page);
    QApplication::processEvents();
    // A plain resizable area would give the page its smallest height and the box a sliver.
    EXPECT_GE(box->height(), box->sizeHint().height());
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}
