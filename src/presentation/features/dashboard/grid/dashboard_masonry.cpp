/*
 * Builds equal columns side by side and stacks each card in the column the caller picked.
 */
#include "presentation/features/dashboard/grid/dashboard_masonry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

DashboardMasonry::DashboardMasonry(int columns, int spacing, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(spacing);
    for (int i = 0; i < qMax(1, columns); ++i) {
        auto *column = new QVBoxLayout;
        column->setSpacing(spacing);
        // The stretch stays last and takes up spare height, so cards keep to the top; addCard()
        // inserts before it.
        column->addStretch(1);
        row->addLayout(column, 1);
        _columns.append(column);
    }
}

void DashboardMasonry::addCard(QWidget *card, int column)
{
    // A column out of range is moved to the nearest one.
    QVBoxLayout *stack = _columns[qBound(0, column, int(_columns.size()) - 1)];
    stack->insertWidget(stack->count() - 1, card);
    card->show();
}
