#pragma once

#include "data/models/projects/kanban_stage.h"
#include "presentation/common/projects/kanban_grouping.h"

#include <QList>
#include <QString>

/// The slug of the column that holds the projects of no stage of the company.
inline const QString kOrphanedStageSlug = QStringLiteral("_orphaned");

/// The columns of the pipeline preview and the projects they hold.
struct PipelineColumns {
    QList<KanbanStage> stages;
    KanbanColumns projects;
};

/// Every project of the grouping, hidden stages' included.
qsizetype pipelineProjectCount(const KanbanColumns &grouping);

/// The pseudo-stage "Other", named `name`, that no move may go to.
KanbanStage otherPipelineStage(const QString &name);

/// The stages that get a column: active, shown on the board and not cancelled, a final one only
/// while it holds projects; then "Other" (named `otherName`) with every project whose slug
/// names no stage of the company at all. Projects of hidden stages get no column.
PipelineColumns pipelineColumns(
    const QList<KanbanStage> &stages, const KanbanColumns &grouping, const QString &otherName);
