#include "presentation/common/projects/kanban_stages_provider.h"

#include "core/network/api_client.h"
#include "core/network/backend_resources.h"
#include "core/providers/dio_provider.h"
#include "core/utils/provider_registry.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kKanbanStagesListRegistration(
    u"kanbanStagesListProvider"_s, kanbanStagesListProvider);
const ProviderRegistration kKanbanStagesRegistration(
    u"kanbanStagesProvider"_s, kanbanStagesProvider);

QCoro::Task<nlohmann::ordered_json> fetchStagesReply(state::Ref &ref, QString path)
{
    const auto client = ref.watch(apiClientProvider);
    const http::Query query;
    const http::Response response = co_await client->get(path, query);
    co_return response.data;
}

QList<KanbanStage> sortedStages(const nlohmann::ordered_json &body)
{
    QList<KanbanStage> stages
        = replyshape::readEach(replyshape::dataList(body), KanbanStage::fromJson);
    std::stable_sort(stages.begin(), stages.end(),
        [](const KanbanStage &a, const KanbanStage &b) { return a.sortOrder < b.sortOrder; });
    return stages;
}

} // namespace

QCoro::Task<QList<KanbanStage>> loadKanbanStagesList(state::Ref &ref)
{
    ref.reads({ backendresource::kanbanStages });
    const QString path = u"/kanban-stages"_s;
    const nlohmann::ordered_json body = co_await fetchStagesReply(ref, path);
    co_return sortedStages(body);
}

QCoro::Task<QList<KanbanStage>> loadTrashedKanbanStages(state::Ref &ref)
{
    ref.reads({ backendresource::kanbanStageTrash });
    const QString path = u"/kanban-stages/trashed"_s;
    const nlohmann::ordered_json body = co_await fetchStagesReply(ref, path);
    co_return sortedStages(body);
}

QCoro::Task<QList<AutoActionType>> loadAutoActionTypes(state::Ref &ref)
{
    const QString path = u"/kanban-stages/auto-action-types"_s;
    const nlohmann::ordered_json body = co_await fetchStagesReply(ref, path);
    QList<AutoActionType> types;
    for (const auto &[key, value] : replyshape::dataObject(body).items())
        types.append(AutoActionType::fromEntry(QString::fromStdString(key), value));
    co_return types;
}

QCoro::Task<QList<WorkflowEmailTemplateOption>> loadWorkflowEmailTemplates(state::Ref &ref)
{
    const QString path = u"/kanban-stages/workflow-email-templates"_s;
    const nlohmann::ordered_json body = co_await fetchStagesReply(ref, path);
    co_return replyshape::readEach(
        replyshape::dataList(body), WorkflowEmailTemplateOption::fromJson);
}
