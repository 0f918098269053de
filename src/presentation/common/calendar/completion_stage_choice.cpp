/*
 * Works out which project stages a completion offers and whether it sends one, comparing stages by
 * slug throughout.
 */
#include "presentation/common/calendar/completion_stage_choice.h"

#include "core/utils/json/json_io.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/projects/project.h"

std::optional<QString> currentProjectStageSlug(const ScheduledActivity &activity)
{
    if (!activity.project)
        return std::nullopt;
    if (activity.project->kanbanStage)
        return activity.project->kanbanStage->slug;
    return QString::fromLatin1(jsonio::wireName(kProjectStageNames, activity.project->stage));
}

QList<KanbanStage> completionStageOptions(
    const QList<KanbanStage> &stages, const std::optional<QString> &current)
{
    QList<KanbanStage> options;
    // Looked up without regard to `isActive`, so a project in a retired stage still sees it; a
    // slug missing from the list adds nothing.
    if (current) {
        for (const KanbanStage &stage : stages) {
            if (stage.slug == *current) {
                options.append(stage);
                break;
            }
        }
    }
    for (const KanbanStage &stage : stages) {
        if (stage.isActive && (!current || stage.slug != *current))
            options.append(stage);
    }
    return options;
}

std::optional<QString> completionStageToSend(
    const std::optional<QString> &picked, const std::optional<QString> &current)
{
    // With "lead" as the current stage, picking "won" sends "won", while picking "lead" or nothing
    // sends none.
    const std::optional<QString> chosen = picked ? picked : current;
    if (!chosen || chosen == current)
        return std::nullopt;
    return chosen;
}
