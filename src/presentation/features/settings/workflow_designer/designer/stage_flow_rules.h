#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>

class AppLocalizations;

/// How the designer reads a company's stages: which it draws where, and where a project may go.
namespace stageflow {

/// The active stages that are not cancelled, by `sort_order`: the chain projects move along.
[[nodiscard]] QList<KanbanStage> workingStages(const QList<KanbanStage> &stages);
/// The active cancelled stages, in the order given.
[[nodiscard]] QList<KanbanStage> cancelledStages(const QList<KanbanStage> &stages);
/// Where a project in `stage` may go, as the board decides it: no list is any stage, an empty
/// list (or one naming no active stage) none, else the active stages it names.
[[nodiscard]] QString transitionSummary(
    const KanbanStage &stage, const QList<KanbanStage> &stages, const AppLocalizations &l10n);

} // namespace stageflow
