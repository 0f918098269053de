#pragma once

#include "data/models/projects/kanban_stage.h"

class QWidget;

/// Whether a stage the project cannot move to still has something to tell: that it is the
/// default or the final stage, or its limit of projects at work.
[[nodiscard]] bool stageHasInformation(const KanbanStage &stage);

/// Opens, over `context`'s window, what the stage is: default, final, its WIP limit; closed by its
/// one Close button. Returns at once.
void showStageInformation(QWidget *context, const KanbanStage &stage);
