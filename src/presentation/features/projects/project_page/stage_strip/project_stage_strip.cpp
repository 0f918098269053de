/*
 * Turns a company's stage list and a project into the data a progress strip is drawn from, and
 * works out the same progress for the built-in track. projectStageStrip sorts and filters the
 * stages, finds the project's own one and collects its targets; the struct's methods then read
 * that result without changing it. Code that edits shown must keep currentIndex in step with it.
 */
#include "presentation/features/projects/project_page/stage_strip/project_stage_strip.h"

#include <algorithm>
#include <cmath>

namespace {

QList<KanbanStage> bySortOrder(QList<KanbanStage> stages)
{
    // Stable, so stages with equal sortOrder keep the order they came in.
    std::stable_sort(stages.begin(), stages.end(),
        [](const KanbanStage &a, const KanbanStage &b) { return a.sortOrder < b.sortOrder; });
    return stages;
}

int roundedPercent(double fraction)
{
    // Halves go up: 1 step of 6 is 16.67 and gives 17, 1 of 8 is 12.5 and gives 13.
    return int(std::floor(fraction * 100 + 0.5));
}

} // namespace

int ProjectStageStrip::percent() const
{
    return roundedPercent(progress());
}

double ProjectStageStrip::progress() const
{
    // A single stage would divide by zero below.
    if (shown.size() < 2 || currentIndex < 0)
        return 0;
    return double(currentIndex) / double(shown.size() - 1);
}

StripStageState ProjectStageStrip::stateAt(int index) const
{
    // Position wins over permission: an earlier stage reads as passed even when the project may
    // move back to it.
    if (currentIndex >= 0 && index < currentIndex)
        return StripStageState::passed;
    if (currentIndex >= 0 && index == currentIndex)
        return StripStageState::current;
    const QString &id = shown.at(index).id;
    const bool isAllowed = std::any_of(
        allowed.begin(), allowed.end(), [&id](const KanbanStage &stage) { return stage.id == id; });
    return isAllowed ? StripStageState::allowed : StripStageState::forbidden;
}

bool ProjectStageStrip::offersMove() const
{
    return current && !current->isFinal && !current->isCancelled && !allowed.isEmpty();
}

QList<KanbanStage> allowedStageTransitions(
    const std::optional<KanbanStage> &current, const QList<KanbanStage> &stages)
{
    if (!current)
        return {};
    // An empty list counts as no list, so it does not block moves.
    const bool listed = current->allowedTransitions && !current->allowedTransitions->isEmpty();
    QList<KanbanStage> allowed;
    for (const KanbanStage &stage : stages) {
        if (!stage.isActive)
            continue;
        if (listed ? current->allowedTransitions->contains(stage.id) : stage.id != current->id)
            allowed.append(stage);
    }
    return bySortOrder(allowed);
}

ProjectStageStrip projectStageStrip(const QList<KanbanStage> &stages, const Project &project)
{
    ProjectStageStrip strip;
    for (const KanbanStage &stage : bySortOrder(stages)) {
        // Cancelled stages stay off the strip, yet `allowed` below can still hold them as targets.
        if (stage.isActive && !stage.isCancelled)
            strip.shown.append(stage);
    }
    strip.current = currentStageOf(stages, project);
    if (strip.current) {
        for (qsizetype index = 0; index < strip.shown.size(); ++index) {
            if (strip.shown.at(index).id == strip.current->id)
                strip.currentIndex = int(index);
        }
    }
    strip.allowed = allowedStageTransitions(strip.current, stages);
    return strip;
}

const QList<ProjectStage> &fixedStageTrack()
{
    static const QList<ProjectStage> track { ProjectStage::Lead, ProjectStage::Design,
        ProjectStage::Quoted, ProjectStage::Approved, ProjectStage::Production,
        ProjectStage::Installation, ProjectStage::Completed };
    return track;
}

int fixedStageIndex(ProjectStage stage)
{
    return int(fixedStageTrack().indexOf(stage));
}

int fixedStagePercent(ProjectStage stage)
{
    const int index = fixedStageIndex(stage);
    // Approved is index 3 of 0 to 6, so 3 / 6 gives 50; a stage off the track gives 0.
    return index < 0 ? 0 : roundedPercent(double(index) / double(fixedStageTrack().size() - 1));
}
