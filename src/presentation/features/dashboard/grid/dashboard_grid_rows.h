#pragma once

#include "presentation/common/shell/dashboard_preferences.h"

#include <QList>

/// One row of the dashboard: a card across the page, or a run of narrower cards laid out in
/// `columns` masonry columns.
struct DashboardGridRow {
    QList<DashboardCardId> cards;
    int columns = 1;

    bool operator==(const DashboardGridRow &) const = default;
};

/// Whether the card takes a whole row on a wide window.
bool isFullRowDashboardCard(DashboardCardId card);

/// The rows of the shown cards on a window `windowWidth` wide: from desktop width on, the
/// summary, pending actions and pipeline preview take whole rows and the other cards between
/// them form runs of two columns (three from the large desktop width); narrower, one card a row.
QList<DashboardGridRow> dashboardGridRows(const QList<DashboardCardId> &shown, int windowWidth);

/// For cards of these heights placed in order, the column of each: the shortest one so far,
/// the leftmost on a tie.
QList<int> masonryColumns(const QList<int> &heights, int columns, int spacing);
