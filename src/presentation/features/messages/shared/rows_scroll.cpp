/*
 * Wraps a widget in a new, parentless scroll area that takes ownership of it and stretches it to
 * the viewport.
 */
#include "presentation/features/messages/shared/rows_scroll.h"

#include <QScrollArea>

QScrollArea *scrolledRows(QWidget *rows)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(rows);
    return scroll;
}
