#include "data/datasources/projects/project_phase_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/api_constants.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

Json phaseIdList(const QStringList &ids)
{
    Json list = Json::array();
    for (const QString &id : ids)
        list.push_back(id);
    return list;
}

Json splitBodyOf(const QList<NewProjectPhase> &phases, bool reassign)
{
    Json list = Json::array();
    for (const NewProjectPhase &phase : phases) {
        Json item = Json::object();
        item["name"] = phase.name;
        item["area_ids"] = phaseIdList(phase.areaIds);
        item["shape_ids"] = phaseIdList(phase.shapeIds);
        list.push_back(std::move(item));
    }
    Json body = Json::object();
    body["phases"] = std::move(list);
    if (reassign)
        body["reassign"] = true;
    return body;
}

} // namespace

ProjectPhaseDatasource::ProjectPhaseDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<ProjectPhase>> ProjectPhaseDatasource::list(QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<QList<ProjectPhase>> {
        auto fetching = _client->get(ApiConstants::projectPhases(projectId));
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(
            replyshape::pageDataListOrItems(response.data), &ProjectPhase::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectPhase> ProjectPhaseDatasource::update(QString phaseId, Json fields)
{
    auto call = apiCall([this, &phaseId, &fields]() -> QCoro::Task<ProjectPhase> {
        auto patching = _client->patch(ApiConstants::phaseById(phaseId), fields);
        const http::Response response = co_await std::move(patching);
        co_return ProjectPhase::fromJson(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<ProjectPhase>> ProjectPhaseDatasource::split(
    QString projectId, QList<NewProjectPhase> phases, bool reassign)
{
    auto call
        = apiCall([this, &projectId, &phases, reassign]() -> QCoro::Task<QList<ProjectPhase>> {
              const QString path = ApiConstants::projectPhases(projectId);
              const Json body = splitBodyOf(phases, reassign);
              const http::Response response = co_await _client->post(path, body);
              co_return replyshape::readEach(
                  replyshape::pageDataListOrItems(response.data), &ProjectPhase::fromJson);
          });
    co_return co_await std::move(call);
}

QCoro::Task<> ProjectPhaseDatasource::deletePhase(QString phaseId)
{
    auto call = apiCall([this, &phaseId]() -> QCoro::Task<> {
        auto deleting = _client->deleteRequest(ApiConstants::phaseById(phaseId));
        co_await std::move(deleting);
    });
    co_await std::move(call);
}
