/*
 * Stacks the board page's parts in a column without gaps and connects them to the scope, passing a
 * project picked in the search on as `projectChosen`. The parts start without a parent and get
 * this widget as theirs when the layout takes them in.
 */
#include "presentation/features/projects/board/kanban_board_body.h"

#include "presentation/common/projects/board_views/project_search_band.h"
#include "presentation/common/projects/kanban_board/kanban_board.h"
#include "presentation/common/projects/kanban_board/top_scroll_indicator.h"
#include "presentation/common/projects/project_selection_bar.h"
#include "presentation/features/projects/board/kanban_filters_panel.h"
#include "presentation/features/projects/board/kanban_summary_bar.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The initialisers run in the order the members are declared: the texts before the board that
// refers to them, and the board before the indicator, which needs its scroll bar.
KanbanBoardBody::KanbanBoardBody(
    state::Scope &scope, const AppLocalizations &l10n, bool filtersShown, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _summary(new KanbanSummaryBar(false))
    , _selectionBar(new ProjectSelectionBar)
    , _board(new KanbanBoard(_l10n))
    , _indicator(new TopScrollIndicator(_board->scrollBar()))
{
    setObjectName(u"kanbanBoardBody"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_summary);
    column->addWidget(new ProjectSearchBand(
        scope, false, [this](const Project &project) { emit projectChosen(project); }));
    // Read only here: changing `filtersShown` later does nothing to a body already built.
    if (filtersShown)
        column->addWidget(new KanbanFiltersPanel(scope, false));
    _selectionBar->setObjectName(u"kanbanSelectionBar"_s);
    // Takes no room in the column until shown through `selectionBar()`.
    _selectionBar->hide();
    column->addWidget(_selectionBar);
    column->addWidget(_indicator);
    column->addWidget(_board, 1);
    // The indicator above the columns is the page's one horizontal scroll bar.
    _board->hideOwnScrollBar();
    _board->watchPendingState(scope);
}

KanbanBoardBody::~KanbanBoardBody() = default;
