#include "data/datasources/projects/project_checklist_datasource.h"

#include "data/datasources/projects/projects_api.h"

#include "http/client.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

// The paths are built outside the coroutines: GCC cannot keep a braced list of segments in a
// coroutine frame.

ProjectChecklistDataSource::ProjectChecklistDataSource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

QCoro::Task<Json> ProjectChecklistDataSource::send(QByteArray method, QString path, Json body)
{
    // The client is held by the call: the holder may be rebuilt before the answer comes.
    const std::shared_ptr<http::Client> client = _client;
    http::RequestOptions options;
    options.method = method;
    options.path = path;
    if (!body.is_null())
        options.body = body;
    const http::Response response = co_await client->request(options);
    co_return response.data;
}

QCoro::Task<Json> ProjectChecklistDataSource::getChecklist(QString projectId)
{
    const std::shared_ptr<http::Client> client = _client;
    const http::Response response
        = co_await client->get(projectsapi::projectChecklist.path(projectId));
    co_return response.data;
}

QCoro::Task<Json> ProjectChecklistDataSource::initializeChecklist(QString projectId)
{
    return send("PUT", projectsapi::projectChecklist.path(projectId), Json::object());
}

QCoro::Task<Json> ProjectChecklistDataSource::applyTemplate(QString projectId, Json body)
{
    return send(
        "POST", projectsapi::projectChecklistApplyTemplate.path(projectId), std::move(body));
}

QCoro::Task<Json> ProjectChecklistDataSource::toggleItem(QString projectId, QString key)
{
    return send("POST", projectsapi::projectChecklistToggle.path(projectId, key), nullptr);
}

QCoro::Task<Json> ProjectChecklistDataSource::ignoreFixedItem(QString projectId, QString key)
{
    return send("POST", projectsapi::projectChecklistItemIgnore.path(projectId, key), nullptr);
}

QCoro::Task<Json> ProjectChecklistDataSource::addCustomItem(QString projectId, Json body)
{
    return send("POST", projectsapi::projectChecklistCustomItems.path(projectId), std::move(body));
}

QCoro::Task<Json> ProjectChecklistDataSource::setCustomItemOption(
    QString projectId, QString itemId, Json body)
{
    return send("POST", projectsapi::projectChecklistCustomItemOption.path(projectId, itemId),
        std::move(body));
}

QCoro::Task<Json> ProjectChecklistDataSource::toggleCustomItem(QString projectId, QString itemId)
{
    return send(
        "POST", projectsapi::projectChecklistCustomItemToggle.path(projectId, itemId), nullptr);
}

QCoro::Task<Json> ProjectChecklistDataSource::ignoreCustomItem(QString projectId, QString itemId)
{
    return send(
        "POST", projectsapi::projectChecklistCustomItemIgnore.path(projectId, itemId), nullptr);
}

QCoro::Task<Json> ProjectChecklistDataSource::removeCustomItem(QString projectId, QString itemId)
{
    return send("DELETE", projectsapi::projectChecklistCustomItem.path(projectId, itemId), nullptr);
}
