/*
 * Splits the shown cards into rows by window width and deals the cards of a run out to columns, as
 * plain calculations without widgets.
 */
#include "presentation/features/dashboard/grid/dashboard_grid_rows.h"

#include "core/constants/app_constants.h"

#include <algorithm>

bool isFullRowDashboardCard(DashboardCardId card)
{
    return card == DashboardCardId::kpiCards || card == DashboardCardId::kanban
        || card == DashboardCardId::pendingActions;
}

QList<DashboardGridRow> dashboardGridRows(const QList<DashboardCardId> &shown, int windowWidth)
{
    QList<DashboardGridRow> rows;
    if (!AppBreakpoints::isDesktop(windowWidth)) {
        for (const DashboardCardId card : shown)
            rows.append({ { card }, 1 });
        return rows;
    }
    const int columns = AppBreakpoints::isDesktopLarge(windowWidth) ? 3 : 2;
    DashboardGridRow run { {}, columns };
    // Ends the current run but keeps its column count for the next; an empty run adds no row. With
    // two columns, kpiCards, A, B, kanban, C gives rows of 1, 2, 1 and 2 columns.
    const auto closeRun = [&] {
        if (!run.cards.isEmpty())
            rows.append(run);
        run.cards.clear();
    };
    for (const DashboardCardId card : shown) {
        if (isFullRowDashboardCard(card)) {
            closeRun();
            rows.append({ { card }, 1 });
        } else {
            run.cards.append(card);
        }
    }
    closeRun();
    return rows;
}

QList<int> masonryColumns(const QList<int> &heights, int columns, int spacing)
{
    // At least one column exists, so the search below always finds one. Heights 100, 50, 30 with
    // spacing 16 in two columns land in 0, 1, 1: after two cards the columns stand at 116 and 66.
    QList<int> filled(qMax(1, columns), 0);
    QList<int> placed;
    for (const int height : heights) {
        const auto shortest = std::min_element(filled.begin(), filled.end());
        placed.append(int(shortest - filled.begin()));
        *shortest += height + spacing;
    }
    return placed;
}
