#include "data/datasources/team/location_tracking_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/debug_log.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/team/team_api.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

Json positionBody(const DevicePosition &position)
{
    Json body { { "latitude", position.latitude }, { "longitude", position.longitude },
        { "accuracy", position.accuracy }, { "speed", position.speed } };
    if (position.heading)
        body["heading"] = *position.heading;
    return body;
}

// The row as the log may show it: where the member was stays out.
Json withoutPlace(const Json &row)
{
    if (!row.is_object())
        return Json(std::string("a ") + row.type_name());
    Json shown = row;
    for (const char *key :
        { "latitude", "longitude", "accuracy", "speed", "heading", "fallback_address" }) {
        if (shown.contains(key))
            shown[key] = "…";
    }
    return shown;
}

// Positions are personal data: the row that failed goes to the debug log only, without them.
TeamMemberLocation teamLocationOf(const Json &row)
{
    try {
        return TeamMemberLocation::fromJson(row);
    } catch (const std::exception &failure) {
        debugLog(u"❌ Error parsing team location: "_s + QString::fromUtf8(failure.what()));
        debugLog(u"📍 Raw data: "_s + QString::fromStdString(withoutPlace(row).dump()));
        throw;
    }
}

QList<TeamMemberLocation> teamLocationsOf(const Json &body)
{
    const Json *data = jsonio::find(jsonio::requireObject(body, "reply body"), "data");
    if (!data || !data->is_array())
        jsonio::failType("data", "a list");
    QList<TeamMemberLocation> locations;
    locations.reserve(qsizetype(data->size()));
    for (const Json &row : *data)
        locations.append(teamLocationOf(row));
    return locations;
}

} // namespace

LocationTrackingDataSource::LocationTrackingDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<void> LocationTrackingDataSource::updateLocation(DevicePosition position)
{
    auto call = apiCall([this, &position]() -> QCoro::Task<void> {
        const Json body = positionBody(position);
        auto posting = _client->post(teamapi::locationUpdate.path(), body);
        co_await std::move(posting);
    });
    co_await std::move(call);
}

QCoro::Task<void> LocationTrackingDataSource::stopSharing()
{
    auto call = apiCall([this]() -> QCoro::Task<void> {
        auto posting = _client->post(teamapi::locationStopSharing.path());
        co_await std::move(posting);
    });
    co_await std::move(call);
}

QCoro::Task<QList<TeamMemberLocation>> LocationTrackingDataSource::getTeamLocations()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<TeamMemberLocation>> {
        // Positions are live: every poll asks the backend, never a read shared moments ago.
        auto fetching = _client->get(teamapi::teamLocations.path(), {}, http::RequestOptions {});
        const http::Response response = co_await std::move(fetching);
        co_return teamLocationsOf(response.data);
    });
    co_return co_await std::move(call);
}
