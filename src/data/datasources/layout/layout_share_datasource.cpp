/*
 * Fetches the presentation data of a layout and manages its share link: publishing, sending and
 * revoking. A caller publishes first, since send() needs the url that publishing gave. The methods
 * run their request inside apiCall and, apart from revoke(), read the `data` object of the reply.
 */
#include "data/datasources/layout/layout_share_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/layout/layout_api.h"
#include "data/wire/reply_shapes.h"

using Json = nlohmann::ordered_json;

LayoutShareDataSource::LayoutShareDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<Json> LayoutShareDataSource::presentation(QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<Json> {
        const QString path = layoutapi::projectLayoutPresentation.path(projectId);
        const http::Response response = co_await _client->get(path);
        co_return replyshape::dataObject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<LayoutShareState> LayoutShareDataSource::share(
    QString projectId, Json scene, int daysValid, bool newLink)
{
    auto call = apiCall([&]() -> QCoro::Task<LayoutShareState> {
        const QString path = layoutapi::projectLayoutShare.path(projectId);
        // Two pairs that start with a text become an object with the keys `scene` and
        // `expires_in_days`.
        Json body { { "scene", scene }, { "expires_in_days", daysValid } };
        // The key is left out for an ordinary publish rather than sent as false.
        if (newLink)
            body["new_link"] = true;
        const http::Response response = co_await _client->post(path, body);
        co_return LayoutShareState::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QString> LayoutShareDataSource::send(QString projectId, QString channel, QString url)
{
    auto call = apiCall([&]() -> QCoro::Task<QString> {
        const QString path = layoutapi::projectLayoutShareSend.path(projectId);
        const Json body { { "channel", channel }, { "url", url } };
        const http::Response response = co_await _client->post(path, body);
        // A reply without a recipient is no failure: the caller gets empty text and has to allow
        // for it.
        co_return jsonio::readOptionalString(replyshape::dataObject(response.data), "to")
            .value_or(QString());
    });
    co_return co_await std::move(call);
}

// Uses the same route as share(), with DELETE in place of POST, and reads nothing from the reply.
QCoro::Task<void> LayoutShareDataSource::revoke(QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<void> {
        const QString path = layoutapi::projectLayoutShare.path(projectId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}
