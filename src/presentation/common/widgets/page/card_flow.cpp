/*
 * Sets up a scrolling flow of cards and fixes the cards' widths by column count; a list without a
 * layout is left alone.
 */
#include "presentation/common/widgets/page/card_flow.h"

#include "ui/flow_layout.h"

#include <QScrollArea>

#include <algorithm>

QScrollArea *scrollingCardFlow(QWidget *list, int gap, ui::FlowLayout **flow)
{
    *flow = new ui::FlowLayout(list, gap);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    return scroll;
}

void sizeCardColumns(QWidget *list, int width, int columns, int gap, int least)
{
    // For 1000 in 3 columns with a gap of 16: (1000 - 32) / 3 = 322, rounded down so the row still
    // fits.
    const int cardWidth = columns <= 1 ? width : (width - (columns - 1) * gap) / columns;
    QLayout *layout = list->layout();
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QWidget *card = layout->itemAt(i)->widget())
            card->setFixedWidth(std::max(least, cardWidth));
    }
}
