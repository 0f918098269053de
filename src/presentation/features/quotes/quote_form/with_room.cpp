/*
 * Wraps the content in a parentless box, which becomes its parent and which the caller must place.
 */
#include "presentation/features/quotes/quote_form/with_room.h"

#include <QVBoxLayout>
#include <QWidget>

QWidget *withRoom(QWidget *content, int above, int below)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, above, 0, below);
    column->addWidget(content);
    return box;
}
