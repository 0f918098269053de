/*
 * Exposes the company's kanban stages and turns edits to them into JSON requests. build passes on
 * the shared stage list, and the writes go through the data source without editing the held list
 * themselves. The three kinds of stage update each build a body and share patchStage to send it.
 * Reordering alone also waits until the readers of the stages have settled.
 */
#include "presentation/common/projects/kanban_stages_notifier.h"

#include "core/network/backend_resources.h"
#include "data/datasources/projects/kanban_stages_datasource_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Contains a key only for what changes: a new name "Review" with clearWipLimit gives {"name":
// "Review", "wip_limit": null}. A missing key and a null therefore mean different things.
Json stageChangesBody(const KanbanStageChanges &changes)
{
    Json body = Json::object();
    if (changes.name)
        body["name"] = *changes.name;
    if (changes.colorHex)
        body["color_hex"] = *changes.colorHex;
    if (changes.iconName)
        body["icon_name"] = *changes.iconName;
    if (changes.isDefault)
        body["is_default"] = *changes.isDefault;
    if (changes.isFinal)
        body["is_final"] = *changes.isFinal;
    if (changes.isCancelled)
        body["is_cancelled"] = *changes.isCancelled;
    // The clear flag is tested first, so it wins over a limit given along with it.
    if (changes.clearWipLimit)
        body["wip_limit"] = nullptr;
    else if (changes.wipLimit)
        body["wip_limit"] = *changes.wipLimit;
    // The same precedence holds for the stage role: null when cleared, otherwise the value if
    // given.
    if (changes.clearStageRole)
        body["stage_role"] = nullptr;
    else if (changes.stageRole)
        body["stage_role"] = *changes.stageRole;
    if (changes.isVisibleOnBoard)
        body["is_visible_on_board"] = *changes.isVisibleOnBoard;
    return body;
}

Json textList(const QStringList &texts)
{
    // Created explicitly as an array so that no texts give []; a default-constructed Json would be
    // null.
    Json list = Json::array();
    for (const QString &text : texts)
        list.push_back(text);
    return list;
}

Json newStageBody(const NewKanbanStage &stage)
{
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, not
    // an array.
    Json body { { "name", stage.name }, { "color_hex", stage.colorHex },
        { "icon_name", stage.iconName }, { "is_default", stage.isDefault },
        { "is_final", stage.isFinal }, { "is_cancelled", stage.isCancelled } };
    if (stage.wipLimit)
        body["wip_limit"] = *stage.wipLimit;
    return body;
}

} // namespace

QCoro::Task<QList<KanbanStage>> KanbanStagesNotifier::build()
{
    reads({ backendresource::kanbanStages });
    co_return co_await watchFuture(kanbanStagesListProvider);
}

QCoro::Task<void> KanbanStagesNotifier::reorderStages(QStringList stageIds)
{
    const auto source = read(kanbanStagesDataSourceProvider);
    // A failure here leaves the coroutine by exception, so the wait below happens only after a
    // successful write.
    co_await source->reorderStages(std::move(stageIds));
    // The designer closes its reorder dialog over the list in its new order.
    co_await readersSettled(backendresource::kanbanStages);
}

QCoro::Task<KanbanStage> KanbanStagesNotifier::createStage(NewKanbanStage stage)
{
    const auto source = read(kanbanStagesDataSourceProvider);
    Json body = newStageBody(stage);
    // Returns the stage as the data source answers it, not the values that were passed in.
    const KanbanStage created = co_await source->createStage(std::move(body));
    co_return created;
}

QCoro::Task<void> KanbanStagesNotifier::patchStage(QString stageId, Json body)
{
    const auto source = read(kanbanStagesDataSourceProvider);
    co_await source->updateStage(std::move(stageId), std::move(body));
}

QCoro::Task<void> KanbanStagesNotifier::updateStage(QString stageId, KanbanStageChanges changes)
{
    Json body = stageChangesBody(changes);
    co_await patchStage(std::move(stageId), std::move(body));
}

QCoro::Task<void> KanbanStagesNotifier::updateStageTransitions(
    QString stageId, std::optional<QStringList> allowedStageIds)
{
    // Starts as null, which stands for no list. An empty list replaces it with [] and two ids with
    // an array of two, so "unrestricted" and "nothing allowed" stay distinct.
    Json body { { "allowed_transitions", nullptr } };
    if (allowedStageIds)
        body["allowed_transitions"] = textList(*allowedStageIds);
    co_await patchStage(std::move(stageId), std::move(body));
}

QCoro::Task<void> KanbanStagesNotifier::updateStageAutoActions(
    QString stageId, QList<OpaqueJson> actions)
{
    // As an explicit array, an empty action list is sent as [] and not as null; the actions keep
    // their given order.
    Json list = Json::array();
    for (const OpaqueJson &action : actions)
        list.push_back(action.json());
    Json body { { "auto_actions", std::move(list) } };
    co_await patchStage(std::move(stageId), std::move(body));
}

// Nothing is removed from the held list here, so a refused delete leaves nothing to undo.
QCoro::Task<void> KanbanStagesNotifier::deleteStage(QString stageId)
{
    const auto source = read(kanbanStagesDataSourceProvider);
    co_await source->deleteStage(std::move(stageId));
}

QCoro::Task<void> KanbanStagesNotifier::restoreStage(QString stageId)
{
    const auto source = read(kanbanStagesDataSourceProvider);
    co_await source->restoreStage(std::move(stageId));
}

QCoro::Task<void> KanbanStagesNotifier::resetToDefaults()
{
    const auto source = read(kanbanStagesDataSourceProvider);
    co_await source->resetToDefaults();
}
