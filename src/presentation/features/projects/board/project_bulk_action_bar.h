#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QWidget>

class QLabel;

/// The panel under the table and the list while the board is in selection mode: the count,
/// "Move to..." with the active stages, and, for a user who may delete projects, "Bulk
/// Actions" with "Delete Selected".
class ProjectBulkActionBar : public QWidget {
    Q_OBJECT
public:
    ProjectBulkActionBar(
        int count, const QList<KanbanStage> &stages, bool canDelete, QWidget *parent = nullptr);

    /// The stages offered as targets: active ones, never the orphaned pseudo-stage.
    static QList<KanbanStage> moveTargets(const QList<KanbanStage> &stages);

signals:
    void moveToStageChosen(const QString &stageId);
    /// The chosen bulk action's key; "delete" is the only one.
    void bulkActionChosen(const QString &key);

private:
    QWidget *moveMenu(const QList<KanbanStage> &stages);
};
