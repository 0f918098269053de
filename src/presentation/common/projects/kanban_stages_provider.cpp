/*
 * Loads the kanban stage lists, the automatic actions and the workflow e-mail templates from one
 * shared datasource. The two stage loaders declare the backend resource they depend on and sort
 * the result here; the other two declare none and pass the reply on as it came. In all four
 * loaders `ref` is used only before the first `co_await`.
 */
#include "presentation/common/projects/kanban_stages_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/projects/kanban_stages_datasource_provider.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kKanbanStagesListRegistration(
    u"kanbanStagesListProvider"_s, kanbanStagesListProvider);
const ProviderRegistration kKanbanStagesRegistration(
    u"kanbanStagesProvider"_s, kanbanStagesProvider);

// The sort is stable, so stages of equal `sortOrder` keep the order they arrived in: A(2), B(1),
// C(1) becomes B, C, A.
QList<KanbanStage> sortedStages(QList<KanbanStage> stages)
{
    std::stable_sort(stages.begin(), stages.end(),
        [](const KanbanStage &a, const KanbanStage &b) { return a.sortOrder < b.sortOrder; });
    return stages;
}

} // namespace

QCoro::Task<QList<KanbanStage>> loadKanbanStagesList(state::Ref &ref)
{
    ref.reads({ backendresource::kanbanStages });
    const auto source = ref.watch(kanbanStagesDataSourceProvider);
    co_return sortedStages(co_await source->getStages());
}

QCoro::Task<QList<KanbanStage>> loadTrashedKanbanStages(state::Ref &ref)
{
    ref.reads({ backendresource::kanbanStageTrash });
    const auto source = ref.watch(kanbanStagesDataSourceProvider);
    co_return sortedStages(co_await source->getTrashedStages());
}

QCoro::Task<QList<AutoActionType>> loadAutoActionTypes(state::Ref &ref)
{
    const auto source = ref.watch(kanbanStagesDataSourceProvider);
    co_return co_await source->getAutoActionTypes();
}

QCoro::Task<QList<WorkflowEmailTemplateOption>> loadWorkflowEmailTemplates(state::Ref &ref)
{
    const auto source = ref.watch(kanbanStagesDataSourceProvider);
    co_return co_await source->getWorkflowEmailTemplates();
}
