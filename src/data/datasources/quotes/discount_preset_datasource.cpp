/*
 * Reads and writes discount presets over HTTP. Requests go straight to the client, with no apiCall
 * around them, so an exception from a request or from reading its reply passes through the
 * co_await to the caller. Creating and updating use separate body builders because a new preset
 * needs its full set of values, while an update names just what changes.
 */
#include "data/datasources/quotes/discount_preset_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/quotes/quotes_api.h"
#include "data/models/quotes/discount_preset.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Name, type, value and the active flag are sent even when left at their defaults, so an untouched
// value goes out as 0 and an untouched flag as true. Only the colour may be missing.
Json newPresetBody(const NewDiscountPreset &preset)
{
    Json body = Json::object();
    body["name"] = preset.name;
    body["type"] = preset.type;
    body["value"] = preset.value;
    given::put(body, "color", preset.color);
    body["is_active"] = preset.isActive;
    return body;
}

// Starting from an object keeps the body {} when nothing is given, where a default Json would be
// null. Giving only isActive as false yields {"is_active": false}.
Json presetChangesBody(const DiscountPresetChanges &changes)
{
    Json body = Json::object();
    given::put(body, "name", changes.name);
    given::put(body, "type", changes.type);
    given::put(body, "value", changes.value);
    given::put(body, "color", changes.color);
    given::put(body, "is_active", changes.isActive);
    return body;
}

} // namespace

DiscountPresetDatasource::DiscountPresetDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<DiscountPreset>> DiscountPresetDatasource::getDiscountPresets()
{
    auto fetching = _client->get(quotesapi::discountPresets.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readEach<DiscountPreset>(replyshape::dataListOrEmpty(response.data));
}

QCoro::Task<DiscountPreset> DiscountPresetDatasource::createDiscountPreset(NewDiscountPreset preset)
{
    auto posting = _client->post(quotesapi::discountPresets.path(), newPresetBody(preset));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<DiscountPreset>(response.data);
}

QCoro::Task<DiscountPreset> DiscountPresetDatasource::updateDiscountPreset(
    QString presetId, DiscountPresetChanges changes)
{
    auto putting
        = _client->put(quotesapi::discountPresetById.path(presetId), presetChangesBody(changes));
    const http::Response response = co_await std::move(putting);
    co_return replyshape::readRecord<DiscountPreset>(response.data);
}

QCoro::Task<> DiscountPresetDatasource::deleteDiscountPreset(QString presetId)
{
    auto deleting = _client->deleteRequest(quotesapi::discountPresetById.path(presetId));
    // The reply is not read, but awaiting is still needed for a failed deletion to reach the
    // caller.
    co_await std::move(deleting);
}
