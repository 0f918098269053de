#include "presentation/features/team/team_page/team_grid.h"

#include "ui/theme.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

int teamGridColumns(int bodyWidth)
{
    return std::clamp(bodyWidth / 500, 1, 4);
}

QWidget *teamGrid(const QList<QWidget *> &cards, int columns)
{
    auto *grid = new QWidget;
    grid->setObjectName(u"teamGrid"_s);
    const ui::Theme &theme = ui::theme();
    if (columns <= 1) {
        auto *stack = new QVBoxLayout(grid);
        stack->setContentsMargins({});
        stack->setSpacing(theme.spacing.md);
        for (QWidget *card : cards)
            stack->addWidget(card);
        return grid;
    }
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins({});
    cells->setHorizontalSpacing(theme.spacing.sm);
    cells->setVerticalSpacing(theme.spacing.md);
    for (int column = 0; column < columns; ++column)
        cells->setColumnStretch(column, 1);
    for (qsizetype index = 0; index < cards.size(); ++index)
        cells->addWidget(cards.at(index), int(index / columns), int(index % columns));
    return grid;
}
