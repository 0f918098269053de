#pragma once

#include "presentation/common/projects/kanban_grouping.h"

#include <QString>
#include <QStringList>

/// The projects picked in the board's table and list views, in the order they were picked, and
/// whether the board is in selection mode. Ids of projects no longer shown stay picked.
struct ProjectSelection {
    QStringList ids;
    bool selectionMode = false;

    /// A table row's check box: ticking adds, clearing removes; selection mode ends when the
    /// last id goes.
    void setChecked(const QString &projectId, bool checked);
    /// A list card's long press starts selection with the project; in selection mode it does
    /// nothing.
    void longPress(const QString &projectId);
    /// A list card's tap in selection mode toggles the project; false when the tap is not a
    /// selection gesture (the card opens the project instead).
    bool tap(const QString &projectId);
    /// Picks every project shown, in the order shown.
    void selectAll(const QStringList &shownIds);
    /// Empties the selection but stays in selection mode.
    void deselectAll();
    /// Leaves selection mode with nothing picked.
    void close();
    [[nodiscard]] bool contains(const QString &projectId) const { return ids.contains(projectId); }
    /// Whether "Deselect all" is offered: as many ids are picked as distinct projects are shown.
    [[nodiscard]] bool coversShown(const QStringList &shownIds) const
    {
        return ids.size() == shownIds.size();
    }
};

/// The cards of every column, in column order.
QList<Project> joinedKanbanCards(const KanbanColumns &columns);
/// The distinct project ids of the cards, in order of first appearance.
QStringList distinctProjectIds(const QList<Project> &cards);
