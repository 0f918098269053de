#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>

#include <optional>

struct ScheduledActivity;

// The project's stage as the completion offers to change it: the slug of its kanban stage, else
// the name of its fixed stage; none without an embedded project.
[[nodiscard]] std::optional<QString> currentProjectStageSlug(const ScheduledActivity &activity);

// The stages offered: the current one first (active or not), then every other active stage in
// the loaded order.
[[nodiscard]] QList<KanbanStage> completionStageOptions(
    const QList<KanbanStage> &stages, const std::optional<QString> &current);

// The stage the completion sends: the pick, else the current one, and none when that is the
// current stage.
[[nodiscard]] std::optional<QString> completionStageToSend(
    const std::optional<QString> &picked, const std::optional<QString> &current);
