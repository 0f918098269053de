#include "data/datasources/projects/project_types_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/projects/projects_api.h"
#include "data/models/projects/project_type.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

using Json = nlohmann::ordered_json;

namespace {

Json projectTypeBody(const ProjectTypeFields &type)
{
    Json body = Json::object();
    body["name"] = type.name;
    given::put(body, "icon", type.icon);
    given::put(body, "color", type.color);
    return body;
}

} // namespace

ProjectTypesDataSource::ProjectTypesDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<ProjectType>> ProjectTypesDataSource::getProjectTypes()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<ProjectType>> {
        const QString path = projectsapi::projectTypes.path();
        const http::Response response = co_await _client->get(path);
        co_return replyshape::readEach(
            replyshape::dataListOrEmpty(response.data), ProjectType::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectType> ProjectTypesDataSource::createProjectType(ProjectTypeFields type)
{
    auto call = apiCall([this, &type]() -> QCoro::Task<ProjectType> {
        const QString path = projectsapi::projectTypes.path();
        const Json body = projectTypeBody(type);
        const http::Response response = co_await _client->post(path, body);
        co_return ProjectType::fromJson(replyshape::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectType> ProjectTypesDataSource::updateProjectType(
    QString id, ProjectTypeFields type)
{
    auto call = apiCall([this, &id, &type]() -> QCoro::Task<ProjectType> {
        const QString path = projectsapi::projectTypeById.path(id);
        const Json body = projectTypeBody(type);
        const http::Response response = co_await _client->put(path, body);
        co_return ProjectType::fromJson(replyshape::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> ProjectTypesDataSource::reorderProjectTypes(QStringList ids)
{
    auto call = apiCall([this, &ids]() -> QCoro::Task<void> {
        const QString path = projectsapi::projectTypeReorder.path();
        const Json body { { "ids", jsonio::write(ids) } };
        co_await _client->post(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<void> ProjectTypesDataSource::deleteProjectType(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = projectsapi::projectTypeById.path(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}
