/*
 * Puts a widget in a padded holder inside a frameless scroll area that shows only a horizontal
 * bar.
 */
#include "presentation/common/widgets/tables/horizontal_table_scroll.h"

#include <QVBoxLayout>

HorizontalTableScroll::HorizontalTableScroll(QWidget *child, QMargins padding, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *holder = new QWidget;
    auto *box = new QVBoxLayout(holder);
    box->setContentsMargins(padding);
    box->addWidget(child);
    setWidget(holder);
    // The holder fills a wider viewport, but never shrinks below its minimum size, which is when
    // sideways scrolling starts.
    setWidgetResizable(true);
}
