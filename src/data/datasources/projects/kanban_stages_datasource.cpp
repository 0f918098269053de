#include "data/datasources/projects/kanban_stages_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/projects/projects_api.h"
#include "data/models/messaging/notification_preview.h"
#include "data/models/messaging/workflow_email_template_option.h"
#include "data/models/projects/auto_action_type.h"
#include "data/models/projects/kanban_stage.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

KanbanStagesDataSource::KanbanStagesDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<KanbanStage>> KanbanStagesDataSource::getStages()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<KanbanStage>> {
        const QString path = projectsapi::kanbanStages.path();
        const http::Response response = co_await _client->get(path);
        co_return replyshape::readEach(replyshape::dataList(response.data), KanbanStage::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<KanbanStage>> KanbanStagesDataSource::getTrashedStages()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<KanbanStage>> {
        const QString path = projectsapi::kanbanStagesTrashed.path();
        const http::Response response = co_await _client->get(path);
        co_return replyshape::readEach(replyshape::dataList(response.data), KanbanStage::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<AutoActionType>> KanbanStagesDataSource::getAutoActionTypes()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<AutoActionType>> {
        const QString path = projectsapi::kanbanAutoActionTypes.path();
        const http::Response response = co_await _client->get(path);
        QList<AutoActionType> types;
        for (const auto &[key, value] : replyshape::dataObject(response.data).items())
            types.append(AutoActionType::fromEntry(QString::fromStdString(key), value));
        co_return types;
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<WorkflowEmailTemplateOption>> KanbanStagesDataSource::getWorkflowEmailTemplates()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<WorkflowEmailTemplateOption>> {
        const QString path = projectsapi::kanbanWorkflowEmailTemplates.path();
        const http::Response response = co_await _client->get(path);
        co_return replyshape::readEach(
            replyshape::dataList(response.data), WorkflowEmailTemplateOption::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<KanbanStage> KanbanStagesDataSource::createStage(Json body)
{
    auto call = apiCall([this, &body]() -> QCoro::Task<KanbanStage> {
        const QString path = projectsapi::kanbanStages.path();
        const http::Body request = body;
        const http::Response response = co_await _client->post(path, request);
        co_return KanbanStage::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> KanbanStagesDataSource::updateStage(QString stageId, Json body)
{
    auto call = apiCall([this, &stageId, &body]() -> QCoro::Task<void> {
        const QString path = projectsapi::kanbanStageById.path(stageId);
        const http::Body request = body;
        co_await _client->patch(path, request);
    });
    co_await std::move(call);
}

QCoro::Task<void> KanbanStagesDataSource::reorderStages(QStringList stageIds)
{
    auto call = apiCall([this, &stageIds]() -> QCoro::Task<void> {
        Json ids = Json::array();
        for (const QString &id : stageIds)
            ids.push_back(id);
        const QString path = projectsapi::kanbanStagesReorder.path();
        const http::Body request = Json { { "stage_ids", std::move(ids) } };
        co_await _client->post(path, request);
    });
    co_await std::move(call);
}

QCoro::Task<void> KanbanStagesDataSource::deleteStage(QString stageId)
{
    auto call = apiCall([this, &stageId]() -> QCoro::Task<void> {
        const QString path = projectsapi::kanbanStageById.path(stageId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<void> KanbanStagesDataSource::restoreStage(QString stageId)
{
    auto call = apiCall([this, &stageId]() -> QCoro::Task<void> {
        const QString path = projectsapi::kanbanStageRestore.path(stageId);
        co_await _client->post(path);
    });
    co_await std::move(call);
}

QCoro::Task<void> KanbanStagesDataSource::resetToDefaults()
{
    auto call = apiCall([this]() -> QCoro::Task<void> {
        const QString path = projectsapi::kanbanStagesResetDefaults.path();
        co_await _client->post(path);
    });
    co_await std::move(call);
}

QCoro::Task<NotificationPreview> KanbanStagesDataSource::getNotificationPreview(QString stageId,
    QString actionType, std::optional<QString> projectId, std::optional<QString> templateId,
    std::optional<QString> templateSlug)
{
    auto call = apiCall([&]() -> QCoro::Task<NotificationPreview> {
        Json json { { "action_type", actionType } };
        if (projectId)
            json["project_id"] = *projectId;
        if (templateId)
            json["template_id"] = *templateId;
        if (templateSlug)
            json["template_slug"] = *templateSlug;
        const QString path = projectsapi::kanbanStageNotificationPreview.path(stageId);
        const http::Response response = co_await _client->post(path, json);
        co_return NotificationPreview::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}
