/*
 * Reads and writes the material prices of a project through one route, GET for reading and PUT for
 * storing. Both methods build the path from the project id, await the client inside a lambda
 * handed to apiCall, and turn the reply into a map with rememberedPrices.
 */
#include "data/datasources/layout/cut_list_prices_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/layout/layout_api.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

// Only the members that hold a number are prices; anything else is left out.
TextKeyMap<double> rememberedPrices(const Json &body)
{
    TextKeyMap<double> prices;
    for (const auto &[key, value] : replyshape::dataObject(body).items()) {
        // A price that comes back as null gets no entry: `{"oak": 12.5, "pine": null}` gives a map
        // that holds oak alone.
        if (value.is_number())
            prices.insert(QString::fromStdString(key), value.get<double>());
    }
    return prices;
}

} // namespace

CutListPricesDataSource::CutListPricesDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<TextKeyMap<double>> CutListPricesDataSource::prices(QString projectId)
{
    // The captured projectId lives in this coroutine's frame, which stays until the await below is
    // done, so the reference remains valid while the request runs.
    auto call = apiCall([this, &projectId]() -> QCoro::Task<TextKeyMap<double>> {
        const QString path = layoutapi::projectLayoutMaterialPrices.path(projectId);
        const http::Response response = co_await _client->get(path);
        co_return rememberedPrices(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<TextKeyMap<double>> CutListPricesDataSource::remember(QString projectId, Json prices)
{
    auto call = apiCall([this, &projectId, &prices]() -> QCoro::Task<TextKeyMap<double>> {
        const QString path = layoutapi::projectLayoutMaterialPrices.path(projectId);
        const http::Response response = co_await _client->put(path, prices);
        co_return rememberedPrices(response.data);
    });
    co_return co_await std::move(call);
}
