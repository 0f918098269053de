/*
 * Answers two questions for the projects page, which stages get a column and whether the create
 * button shows, from the arguments alone.
 */
#include "presentation/features/projects/board/kanban_screen_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<KanbanStage> visibleKanbanStages(const QList<KanbanStage> &stages, bool showCancelled)
{
    QList<KanbanStage> visible;
    for (const KanbanStage &stage : stages) {
        if (stage.isActive && stage.isVisibleOnBoard && (showCancelled || !stage.isCancelled))
            visible.append(stage);
    }
    return visible;
}

bool showsNewProjectButton(const NewProjectButtonInputs &inputs)
{
    if (inputs.selectionMode || !inputs.canCreate)
        return false;
    // Until stages and grouping are loaded, emptiness is unknown, so the button stays.
    if (inputs.mode == ProjectViewMode::kanban || !inputs.stagesLoaded || !inputs.groupingLoaded)
        return true;
    // One filled column is enough; no columns at all gives false.
    return std::any_of(inputs.columns.cbegin(), inputs.columns.cend(),
        [](const auto &column) { return !column.second.isEmpty(); });
}
