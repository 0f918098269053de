#pragma once

#include "data/models/projects/kanban_stage.h"
#include "data/models/projects/project.h"

#include <QList>

#include <optional>

enum class StripStageState { passed, current, allowed, forbidden };

/// Where a project stands among the company's stages: the active, not cancelled ones it shows,
/// the project's own stage, how far along it is and where it may go next.
struct ProjectStageStrip {
    QList<KanbanStage> shown;
    std::optional<KanbanStage> current;
    int currentIndex = -1; // in `shown`; -1 when the current stage is not among them
    QList<KanbanStage> allowed;

    [[nodiscard]] int percent() const;
    [[nodiscard]] double progress() const;
    [[nodiscard]] StripStageState stateAt(int index) const;
    /// A current stage that is neither final nor cancelled, with somewhere to go.
    [[nodiscard]] bool offersMove() const;
    [[nodiscard]] bool inCancelledStage() const { return current && current->isCancelled; }
};

/// The stages the project may move to: those its stage lists, else every other active one.
QList<KanbanStage> allowedStageTransitions(
    const std::optional<KanbanStage> &current, const QList<KanbanStage> &stages);
/// `stages` in the order the company sorted them.
ProjectStageStrip projectStageStrip(const QList<KanbanStage> &stages, const Project &project);

/// The fixed stages a project goes through without a company pipeline, lead to completed.
const QList<ProjectStage> &fixedStageTrack();
/// The project's place on the fixed track, -1 for cancelled and lost.
int fixedStageIndex(ProjectStage stage);
/// How far along the fixed track, 0 to 100.
int fixedStagePercent(ProjectStage stage);
