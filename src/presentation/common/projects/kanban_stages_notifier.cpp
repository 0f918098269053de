#include "presentation/common/projects/kanban_stages_notifier.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/network/api_client.h"
#include "core/network/api_constants.h"
#include "core/providers/dio_provider.h"
#include "data/wire/reply_shapes.h"
#include "presentation/common/projects/kanban_stages_provider.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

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
    if (changes.wipLimit)
        body["wip_limit"] = *changes.wipLimit;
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
    Json list = Json::array();
    for (const QString &text : texts)
        list.push_back(text);
    return list;
}

Json newStageBody(const NewKanbanStage &stage)
{
    Json body { { "name", stage.name }, { "color_hex", stage.colorHex },
        { "icon_name", stage.iconName }, { "is_default", stage.isDefault },
        { "is_final", stage.isFinal }, { "is_cancelled", stage.isCancelled } };
    if (stage.wipLimit)
        body["wip_limit"] = *stage.wipLimit;
    return body;
}

// The backend's own message of a refused delete, else the failure's.
QString deleteFailureText(const http::Failure &failure)
{
    if (const auto &response = failure.response()) {
        const Json &body = response->data;
        if (body.is_object()) {
            const auto message = body.find("message");
            if (message != body.end() && message->is_string())
                return message->get<QString>();
        }
    }
    return failure.message().isEmpty() ? u"Unknown error"_s : failure.message();
}

// Whether the backend accepted the post; a refusal or a lost connection both answer false.
QCoro::Task<bool> postAccepted(std::shared_ptr<ApiClient> client, QString path, http::Body body)
{
    try {
        const http::Query query;
        co_await client->post(path, body, query);
    } catch (const http::Failure &) {
        co_return false;
    } catch (const AppException &) {
        co_return false;
    }
    co_return true;
}

} // namespace

QCoro::Task<QList<KanbanStage>> KanbanStagesNotifier::build()
{
    co_return co_await watchFuture(kanbanStagesListProvider);
}

QCoro::Task<bool> KanbanStagesNotifier::reorderStages(QStringList stageIds)
{
    const auto client = read(apiClientProvider);
    const QString path = u"/kanban-stages/reorder"_s;
    const http::Body body = Json { { "stage_ids", textList(stageIds) } };
    co_return co_await postAccepted(client, path, body);
}

QCoro::Task<std::optional<KanbanStage>> KanbanStagesNotifier::createStage(NewKanbanStage stage)
{
    const auto client = read(apiClientProvider);
    http::Response response;
    try {
        const QString path = u"/kanban-stages"_s;
        const http::Body body = newStageBody(stage);
        const http::Query query;
        response = co_await client->post(path, body, query);
    } catch (const http::Failure &) {
        co_return std::nullopt;
    } catch (const AppException &) {
        co_return std::nullopt;
    }
    const KanbanStage created = KanbanStage::fromJson(replyshape::dataObject(response.data));
    co_return created;
}

QCoro::Task<bool> KanbanStagesNotifier::patchStage(QString stageId, Json body)
{
    const auto client = read(apiClientProvider);
    try {
        const QString path = ApiConstants::kanbanStageById(stageId);
        const http::Body request = std::move(body);
        co_await client->patch(path, request);
    } catch (const http::Failure &) {
        co_return false;
    } catch (const AppException &) {
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> KanbanStagesNotifier::updateStage(QString stageId, KanbanStageChanges changes)
{
    Json body = stageChangesBody(changes);
    co_return co_await patchStage(std::move(stageId), std::move(body));
}

QCoro::Task<bool> KanbanStagesNotifier::updateStageTransitions(
    QString stageId, std::optional<QStringList> allowedStageIds)
{
    Json body { { "allowed_transitions", nullptr } };
    if (allowedStageIds)
        body["allowed_transitions"] = textList(*allowedStageIds);
    co_return co_await patchStage(std::move(stageId), std::move(body));
}

QCoro::Task<bool> KanbanStagesNotifier::updateStageAutoActions(
    QString stageId, QList<OpaqueJson> actions)
{
    Json list = Json::array();
    for (const OpaqueJson &action : actions)
        list.push_back(action.json());
    Json body { { "auto_actions", std::move(list) } };
    co_return co_await patchStage(std::move(stageId), std::move(body));
}

QCoro::Task<std::optional<QString>> KanbanStagesNotifier::deleteStage(QString stageId)
{
    const auto client = read(apiClientProvider);
    std::optional<QString> failure;
    try {
        const QString path = ApiConstants::kanbanStageById(stageId);
        const http::Body body;
        const http::Query query;
        co_await client->deleteRequest(path, body, query);
    } catch (const http::Failure &refused) {
        failure = deleteFailureText(refused);
    } catch (const AppException &) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (failure)
        co_return failure;
    co_return std::nullopt;
}

QCoro::Task<bool> KanbanStagesNotifier::restoreStage(QString stageId)
{
    const auto client = read(apiClientProvider);
    const QString path = ApiConstants::kanbanStageRestore(stageId);
    const http::Body empty;
    co_return co_await postAccepted(client, path, empty);
}

QCoro::Task<bool> KanbanStagesNotifier::resetToDefaults()
{
    const auto client = read(apiClientProvider);
    const QString path = u"/kanban-stages/reset-defaults"_s;
    const http::Body empty;
    co_return co_await postAccepted(client, path, empty);
}
