/*
 * Reads and replaces the chat widget settings of a company over one route, GET in show() and PUT
 * in update(). Both hand back the settings object from the reply as plain JSON, without mapping it
 * to a model.
 */
#include "data/datasources/messaging/chat_widget_settings_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/messaging/messaging_api.h"

namespace {

using Json = nlohmann::ordered_json;

// `data` when the reply has one, else the body; either must be an object.
Json chatWidgetSettingsOf(const Json &body)
{
    // A `data` member that is present but no object is refused, not passed over in favour of the
    // body. The result is returned by value, because the response it comes from ends with the
    // calling lambda.
    const Json *data = jsonio::find(body, "data");
    return jsonio::requireObject(data ? *data : body, "chat widget settings");
}

} // namespace

ChatWidgetSettingsDataSource::ChatWidgetSettingsDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<BaseDataSource::Json> ChatWidgetSettingsDataSource::show(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<Json> {
        const QString path = messagingapi::chatWidgetSettings.path(companyId);
        const http::Response response = co_await _client->get(path);
        co_return chatWidgetSettingsOf(response.data);
    });
    co_return co_await std::move(call);
}

// Sends `settings` as the whole body, so the caller passes the complete object and not just the
// changed keys.
QCoro::Task<BaseDataSource::Json> ChatWidgetSettingsDataSource::update(
    QString companyId, Json settings)
{
    auto call = apiCall([this, &companyId, &settings]() -> QCoro::Task<Json> {
        const QString path = messagingapi::chatWidgetSettings.path(companyId);
        const http::Response response = co_await _client->put(path, settings);
        co_return chatWidgetSettingsOf(response.data);
    });
    co_return co_await std::move(call);
}
