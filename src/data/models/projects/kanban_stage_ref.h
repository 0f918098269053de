#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QString>

/// A stage of the pipeline as a move names it: its id and its slug, taken together from the stage
/// the board shows, so that neither is looked up from the other on the way to the backend.
struct KanbanStageRef {
    QString id;
    QString slug;

    static KanbanStageRef of(const KanbanStage &stage) { return { stage.id, stage.slug }; }
    bool operator==(const KanbanStageRef &) const = default;
};
