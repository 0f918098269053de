/*
 * Reads and stores the countertop sheet settings of a project. Both calls use the same path and
 * parse the reply with countertopSettingsOf, so `remember` returns what the backend answered and
 * not its own arguments.
 */
#include "data/datasources/countertop_sheet_datasource.h"

#include "core/constants/api_constants.h"
#include "core/network/api_client.h"
#include "core/utils/json_io.h"
#include "data/datasources/data_object_reply.h"

using Json = nlohmann::ordered_json;

namespace {

// Has to match the default of CountertopSheetSettings::sinkSetbackIn, so that a reply without the
// value equals a fresh struct.
constexpr double kDefaultSinkSetbackIn = 3;

CountertopSheetSettings countertopSettingsOf(const Json &body)
{
    const Json &data = datareply::dataObject(body);
    // Designated initializers have to follow the order in which the struct declares its fields.
    return { .fabricatorEmail = jsonio::readOptionalString(data, "fabricator_email"),
        .sinkSetbackIn = jsonio::readDoubleOr(data, "sink_setback_in", kDefaultSinkSetbackIn) };
}

} // namespace

CountertopSheetDataSource::CountertopSheetDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<CountertopSheetSettings> CountertopSheetDataSource::settings(QString projectId)
{
    co_return co_await apiCall([this, &projectId]() -> QCoro::Task<CountertopSheetSettings> {
        const QString path = ApiConstants::projectLayoutCountertopSheet(projectId);
        const http::Response response = co_await _client->get(path);
        co_return countertopSettingsOf(response.data);
    });
}

QCoro::Task<CountertopSheetSettings> CountertopSheetDataSource::remember(
    QString projectId, QString fabricatorEmail, double sinkSetbackIn)
{
    co_return co_await apiCall([&]() -> QCoro::Task<CountertopSheetSettings> {
        const QString path = ApiConstants::projectLayoutCountertopSheet(projectId);
        // Both values go out on every call, so an empty email is sent as "" and not left out. The
        // setback should be finite, since nlohmann writes NaN and infinity as null.
        const Json body { { "fabricator_email", fabricatorEmail },
            { "sink_setback_in", sinkSetbackIn } };
        const http::Response response = co_await _client->put(path, body);
        co_return countertopSettingsOf(response.data);
    });
}
