/*
 * Hands one column's projects to a list view, with setProjects() replacing the projects and the
 * pending ids together and every other call reading from that pair.
 */
#include "presentation/common/projects/kanban_board/kanban_column_model.h"

#include "presentation/common/projects/kanban_pending_moves_provider.h"

void KanbanColumnModel::setProjects(const QList<Project> &projects, const QSet<QString> &pendingIds)
{
    // Unchanged input stops here, because a reset makes an attached view drop its state and lay
    // out every card again.
    if (projects == _projects && pendingIds == _pendingIds)
        return;
    beginResetModel();
    _projects = projects;
    _pendingIds = pendingIds;
    endResetModel();
}

bool KanbanColumnModel::isPending(int row) const
{
    // The row must be in range: unlike data(), nothing checks it here.
    return _pendingIds.contains(_projects.at(row).id);
}

int KanbanColumnModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_projects.size());
}

QVariant KanbanColumnModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _projects.size())
        return {};
    const Project &project = _projects.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return project.title.value_or(project.name());
    case PendingRole:
        return _pendingIds.contains(project.id);
    case KeyRole:
        return kanbanCardKey(project);
    default:
        return {};
    }
}
