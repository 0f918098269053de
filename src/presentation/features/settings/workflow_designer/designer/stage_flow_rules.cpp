/*
 * Splits a stage list into the two groups the flow view draws, and words where a stage leads. The
 * functions read the list they are given, leave it unchanged and keep no state between calls.
 */
#include "presentation/features/settings/workflow_designer/designer/stage_flow_rules.h"

#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"
#include "l10n/texts/workflow_designer_screen.h"
#include "l10n/texts/workflow_designer_support_chat_texts.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace stageflow {

QList<KanbanStage> workingStages(const QList<KanbanStage> &stages)
{
    QList<KanbanStage> working;
    for (const KanbanStage &stage : stages) {
        if (stage.isActive && !stage.isCancelled)
            working.append(stage);
    }
    // Stable, so stages with equal sort orders keep the order they came in: orders 2, 1, 2 come
    // out as the second, first and third stage.
    std::stable_sort(working.begin(), working.end(),
        [](const KanbanStage &a, const KanbanStage &b) { return a.sortOrder < b.sortOrder; });
    return working;
}

QList<KanbanStage> cancelledStages(const QList<KanbanStage> &stages)
{
    QList<KanbanStage> cancelled;
    for (const KanbanStage &stage : stages) {
        if (stage.isActive && stage.isCancelled)
            cancelled.append(stage);
    }
    return cancelled;
}

QString transitionSummary(
    const KanbanStage &stage, const QList<KanbanStage> &stages, const AppLocalizations &l10n)
{
    // Tested before the list, so a cancelled stage gets this text whatever its allowedTransitions
    // holds.
    if (stage.isCancelled)
        return texts::fromAnyStage(l10n);
    if (!stage.allowedTransitions)
        return texts::canGoTo(l10n) + u": "_s + texts::anyStage(l10n);
    QStringList targets;
    for (const KanbanStage &other : stages) {
        // The stage's own id is skipped, so a list naming just itself leaves no targets and reads
        // as no move allowed.
        if (other.isActive && other.id != stage.id && stage.allowedTransitions->contains(other.id))
            targets.append(getLocalizedName(other, l10n));
    }
    if (targets.isEmpty())
        return texts::noMoveAllowed(l10n);
    return texts::canGoTo(l10n) + u":\n"_s + targets.join(u", "_s);
}

} // namespace stageflow
