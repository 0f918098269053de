/*
 * Lists, creates and deletes photo sessions over HTTP. Listing and creating share one path and
 * differ in the HTTP method, while deleting addresses a session by its id. Each request runs in a
 * lambda given to apiCall, and the method awaits it before returning because the lambda refers to
 * parameters held in the method's frame.
 */
#include "data/datasources/projects/visualizer_sessions_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/projects/projects_api.h"
#include "data/models/projects/visualizer_photo_session.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Looks for "sessions" inside the unwrapped reply and keeps the reply's order.
QList<VisualizerPhotoSession> readPhotoSessions(const Json &body)
{
    QList<VisualizerPhotoSession> sessions;
    for (const Json &element :
        replyshape::memberListOrEmpty(replyshape::dataOrBody(body), "sessions")) {
        // Elements that are not objects are skipped instead of failing the whole list: of three
        // elements with one null, two sessions are returned.
        if (element.is_object())
            sessions.append(VisualizerPhotoSession::fromJson(element));
    }
    return sessions;
}

// The project id is always sent, while the client and quote ids are sent only when given. A
// request with a project alone gives an object with the one member project_id.
Json photoLinkBody(const VisualizerPhotoLinkRequest &request)
{
    Json body = Json::object();
    given::put(body, "client_id", request.clientId);
    body["project_id"] = request.projectId;
    given::put(body, "quote_id", request.quoteId);
    return body;
}

} // namespace

VisualizerSessionsDataSource::VisualizerSessionsDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<VisualizerPhotoSession>> VisualizerSessionsDataSource::getVisualizerPhotoSessions(
    QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<QList<VisualizerPhotoSession>> {
        const QString path = projectsapi::visualizerPhotoSessions.path();
        // The project is chosen by a query parameter, since the path names no project.
        const http::Query pairs { { u"project_id"_s, projectId } };
        const http::Response response = co_await _client->get(path, pairs);
        co_return readPhotoSessions(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QString> VisualizerSessionsDataSource::createVisualizerPhotoLink(
    VisualizerPhotoLinkRequest request)
{
    auto call = apiCall([this, &request]() -> QCoro::Task<QString> {
        const QString path = projectsapi::visualizerPhotoSessions.path();
        const Json body = photoLinkBody(request);
        const http::Response response = co_await _client->post(path, body);
        // Only the link is taken from the reply; the rest of the created session is dropped.
        co_return jsonio::readString(replyshape::dataOrBody(response.data), "url");
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> VisualizerSessionsDataSource::deleteVisualizerPhotoSession(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = ApiConstants::visualizerPhotoSessionById(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}
