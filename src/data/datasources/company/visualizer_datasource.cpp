/*
 * Fetches and stores the visualizer settings, then passes either reply through
 * visualizerSettingsOf, which returns the `data` object or throws. The two calls differ in their
 * request and in the message used when the backend gives none.
 */
#include "data/datasources/company/visualizer_datasource.h"

#include "core/errors/failure_texts.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/company/company_api.h"
#include "l10n/texts/visualizer_settings.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Checks `success` before `data`, so a refusal is reported as such even when `data` is missing.
// {"success": false, "message": "x"} throws with "x"; without a string message the fallback is
// used. The result is a copy and may outlive the reply.
Json visualizerSettingsOf(const Json &body, CatalogueMessage fallbackMessage)
{
    const Json &reply = jsonio::requireObject(body, "reply body");
    if (!jsonio::isTrue(reply, "success")) {
        const Json *message = jsonio::find(reply, "message");
        throw VisualizerSettingsError(message && message->is_string()
                ? message->get<QString>()
                : currentText(fallbackMessage));
    }
    const Json *data = jsonio::find(reply, "data");
    if (!data)
        jsonio::failType("data", "an object");
    return jsonio::requireObject(*data, "data");
}

} // namespace

VisualizerSettingsError::VisualizerSettingsError(const QString &message)
    : AppException(message)
{ }

VisualizerDatasource::VisualizerDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<Json> VisualizerDatasource::getSettings()
{
    // This local copy keeps the client alive through the await, even if the data source is
    // destroyed meanwhile; no member is read after that.
    const std::shared_ptr<ApiClient> client = _client;
    auto fetching = client->get(companyapi::visualizerSettings.path());
    const http::Response response = co_await std::move(fetching);
    co_return visualizerSettingsOf(response.data, &texts::visualizerSettingsLoadFailed);
}

QCoro::Task<Json> VisualizerDatasource::updateSettings(Json settings)
{
    const std::shared_ptr<ApiClient> client = _client;
    auto putting = client->put(companyapi::visualizerSettings.path(), settings);
    const http::Response response = co_await std::move(putting);
    co_return visualizerSettingsOf(response.data, &texts::visualizerSettingsUpdateFailed);
}
