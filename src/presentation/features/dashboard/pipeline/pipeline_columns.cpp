/*
 * Turns the company's stages and the projects grouped by slug into the columns to show.
 * pipelineColumns() filters the stages, then gathers projects with an unknown slug into one extra
 * column at the end. Nothing is stored between calls.
 */
#include "presentation/features/dashboard/pipeline/pipeline_columns.h"

#include "core/theme/fixed_colors.h"
#include "core/theme/theme_presets.h"

#include <QColor>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Points into `grouping`, so the result holds only as long as that does. Null means no such group,
// which stageHasProjects() treats like an empty one.
const QList<Project> *pipelineGroup(const KanbanColumns &grouping, const QString &slug)
{
    for (const auto &[groupSlug, projects] : grouping) {
        if (groupSlug == slug)
            return &projects;
    }
    return nullptr;
}

bool stageHasProjects(const KanbanColumns &grouping, const QString &slug)
{
    const QList<Project> *group = pipelineGroup(grouping, slug);
    return group && !group->isEmpty();
}

} // namespace

qsizetype pipelineProjectCount(const KanbanColumns &grouping)
{
    qsizetype count = 0;
    for (const auto &group : grouping)
        count += group.second.size();
    return count;
}

KanbanStage otherPipelineStage(const QString &name)
{
    KanbanStage other;
    other.id = kOrphanedStageSlug;
    other.slug = kOrphanedStageSlug;
    other.name = name;
    other.colorHex = colorToHex(QColor::fromRgba(fixedcolors::kGrey500));
    other.iconName = u"label"_s;
    other.sortOrder = 999;
    return other;
}

PipelineColumns pipelineColumns(
    const QList<KanbanStage> &stages, const KanbanColumns &grouping, const QString &otherName)
{
    PipelineColumns columns { {}, grouping };
    QSet<QString> known;
    for (const KanbanStage &stage : stages) {
        // Must come before the filters: a hidden stage still counts as known, otherwise its
        // projects would land in "Other".
        known.insert(stage.slug);
        if (!stage.isActive || !stage.isVisibleOnBoard || stage.isCancelled)
            continue;
        if (stage.isFinal && !stageHasProjects(grouping, stage.slug))
            continue;
        columns.stages.append(stage);
    }
    QList<Project> orphans;
    for (const auto &[slug, projects] : grouping) {
        if (!known.contains(slug))
            orphans.append(projects);
    }
    if (!orphans.isEmpty()) {
        // The unknown groups also stay in the copy under their own slugs, so count projects from
        // the grouping, not from this result.
        columns.projects.emplace_back(kOrphanedStageSlug, orphans);
        columns.stages.append(otherPipelineStage(otherName));
    }
    return columns;
}
