#pragma once

#include "data/models/projects/project.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>

/// The cards of one column, in order, with the keys of those whose move here is pending.
class KanbanColumnModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { PendingRole = Qt::UserRole + 1, KeyRole };

    using QAbstractListModel::QAbstractListModel;

    void setProjects(const QList<Project> &projects, const QSet<QString> &pendingIds);
    [[nodiscard]] const Project &project(int row) const { return _projects.at(row); }
    [[nodiscard]] bool isPending(int row) const;
    [[nodiscard]] const QList<Project> &projects() const { return _projects; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Project> _projects;
    QSet<QString> _pendingIds;
};
