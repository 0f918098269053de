/*
 * Keeps an ordered list of picked project ids in step with a selection mode flag, and flattens
 * board columns into cards and cards into distinct ids. Taps in selection mode go through the same
 * add and remove path as check boxes, so removing the last id ends the mode either way.
 */
#include "presentation/common/projects/project_selection.h"

void ProjectSelection::setChecked(const QString &projectId, bool checked)
{
    selectionMode = true;
    if (checked) {
        if (!ids.contains(projectId))
            ids.append(projectId);
        return;
    }
    ids.removeAll(projectId);
    if (ids.isEmpty())
        selectionMode = false;
}

void ProjectSelection::longPress(const QString &projectId)
{
    if (selectionMode)
        return;
    selectionMode = true;
    if (!ids.contains(projectId))
        ids.append(projectId);
}

bool ProjectSelection::tap(const QString &projectId)
{
    if (!selectionMode)
        return false;
    setChecked(projectId, !ids.contains(projectId));
    return true;
}

void ProjectSelection::selectAll(const QStringList &shownIds)
{
    // Replaces the earlier picks, so ids missing from `shownIds` are dropped; the mode flag stays
    // as it is.
    ids = shownIds;
}

void ProjectSelection::deselectAll()
{
    ids.clear();
}

void ProjectSelection::close()
{
    ids.clear();
    selectionMode = false;
}

QList<Project> joinedKanbanCards(const KanbanColumns &columns)
{
    QList<Project> cards;
    for (const auto &[slug, column] : columns)
        cards.append(column);
    return cards;
}

QStringList distinctProjectIds(const QList<Project> &cards)
{
    QStringList ids;
    for (const Project &card : cards) {
        if (!ids.contains(card.id))
            ids.append(card.id);
    }
    return ids;
}
