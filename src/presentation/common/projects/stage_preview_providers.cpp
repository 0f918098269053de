#include "presentation/common/projects/stage_preview_providers.h"

#include "core/errors/failure_log.h"
#include "core/network/api_constants.h"
#include "core/providers/dio_provider.h"
#include "data/wire/reply_shapes.h"

#include "http/client.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

std::size_t qHash(const StageTransitionPreviewKey &key, std::size_t seed)
{
    return qHashMulti(seed, key.projectId, key.targetStageSlug);
}

std::size_t qHash(const NotificationPreviewKey &key, std::size_t seed)
{
    return qHashMulti(seed, key.actionType, key.projectId.value_or(QString()), key.stageId,
        key.templateId.value_or(QString()), key.templateSlug.value_or(QString()));
}

QCoro::Task<StageTransitionPreview> loadStageTransitionPreview(
    state::Ref &ref, StageTransitionPreviewKey key)
{
    const auto client = ref.watch(dioProvider);
    const QString path = ApiConstants::projectStagePreview(key.projectId);
    const http::Body body = nlohmann::ordered_json { { "target_stage", key.targetStageSlug } };
    const http::Query query;
    const http::RequestOptions options;
    const http::Response response = co_await client->post(path, body, query, options);
    co_return StageTransitionPreview::fromJson(replyshape::dataObject(response.data));
}

QCoro::Task<NotificationPreview> loadNotificationPreview(
    state::Ref &ref, NotificationPreviewKey key)
{
    const auto client = ref.watch(dioProvider);
    nlohmann::ordered_json json { { "action_type", key.actionType } };
    if (key.projectId)
        json["project_id"] = *key.projectId;
    if (key.templateId)
        json["template_id"] = *key.templateId;
    if (key.templateSlug)
        json["template_slug"] = *key.templateSlug;
    const QString path = ApiConstants::kanbanStageNotificationPreview(key.stageId);
    const http::Body body = json;
    const http::Query query;
    const http::RequestOptions options;
    const http::Response response = co_await client->post(path, body, query, options);
    co_return NotificationPreview::fromJson(replyshape::dataObject(response.data));
}

QCoro::Task<ProjectTravelInfo> loadProjectTravelInfo(state::Ref &ref, QString projectId)
{
    const auto client = ref.watch(dioProvider);
    try {
        const QString path = ApiConstants::projectTravelInfo(projectId);
        const http::Query query;
        const http::RequestOptions options;
        const http::Response response = co_await client->get(path, query, options);
        co_return ProjectTravelInfo::fromJson(replyshape::dataObject(response.data));
    } catch (...) {
        logIgnoredFailure(u"Travel info"_s, std::current_exception());
    }
    co_return ProjectTravelInfo {};
}
