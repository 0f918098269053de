/*
 * Reads and writes one company's pricing settings at a single path, with GET to fetch and PUT to
 * store. Both calls run inside apiCall and build the result from the object dataObject finds in
 * the reply, so an update returns the backend's answer and not the values sent.
 */
#include "data/datasources/quotes/pricing_settings_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/quotes/quotes_api.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

PricingSettingsDataSource::PricingSettingsDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<PricingSettings> PricingSettingsDataSource::get(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<PricingSettings> {
        const QString path = quotesapi::companyPricingSettings.path(companyId);
        const http::Query query;
        const http::Response response = co_await _client->get(path, query);
        co_return PricingSettings::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<PricingSettings> PricingSettingsDataSource::update(QString companyId, Json changes)
{
    auto call = apiCall([this, &companyId, &changes]() -> QCoro::Task<PricingSettings> {
        const QString path = quotesapi::companyPricingSettings.path(companyId);
        // Moves the changes into the request body, which spares a copy of the JSON. `changes` is
        // spent from here on and must not be read again.
        const http::Body body = std::move(changes);
        const http::Query query;
        const http::Response response = co_await _client->put(path, body, query);
        co_return PricingSettings::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}
