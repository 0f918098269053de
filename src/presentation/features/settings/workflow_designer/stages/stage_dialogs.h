#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The designer's stage-level dialogs. Each runs its write through `KanbanStagesNotifier` and
/// reports the outcome over `screen`; nothing is shown once `screen` is gone.
void openAddStageDialog(state::Scope &scope, QWidget *screen);
void openReorderStagesDialog(
    state::Scope &scope, const QList<KanbanStage> &stages, QWidget *screen);
void openOrphanChecklistDialog(
    state::Scope &scope, const QList<KanbanStage> &stages, QWidget *screen);
