/*
 * Loads the kanban stages from their data source, sorts them, and registers the provider by name
 * during static initialisation.
 */
#include "presentation/common/providers/kanban_stages_list_provider.h"

#include "core/utils/provider_registry.h"
#include "data/datasources/kanban_stages_list_datasource_provider.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kKanbanStagesListRegistration(
    u"kanbanStagesListProvider"_s, kanbanStagesListProvider);

} // namespace

QCoro::Task<QList<KanbanStage>> loadKanbanStagesList(state::Ref &ref)
{
    const auto source = ref.watch(kanbanStagesListDataSourceProvider);
    QList<KanbanStage> stages = co_await source->getStages();
    // The sort is stable: A(2), B(1), C(1) becomes B, C, A, with equal positions left in the
    // source's order.
    std::stable_sort(stages.begin(), stages.end(),
        [](const KanbanStage &a, const KanbanStage &b) { return a.sortOrder < b.sortOrder; });
    co_return stages;
}
