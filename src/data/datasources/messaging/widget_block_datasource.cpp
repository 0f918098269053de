/*
 * Lists, adds and removes widget blocks through the shared ApiClient. Adding takes an e-mail
 * address but removing takes a block id, so a caller usually gets the id from list first.
 */
#include "data/datasources/messaging/widget_block_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/messaging/messaging_api.h"

using Json = nlohmann::ordered_json;

WidgetBlockDataSource::WidgetBlockDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<BaseDataSource::Json> WidgetBlockDataSource::list()
{
    auto call = apiCall([this]() -> QCoro::Task<Json> {
        const http::Response response = co_await _client->get(messagingapi::widgetBlocks.path());
        // Starts as an array so that having no blocks gives [] and not null, and callers can
        // iterate without a check.
        Json blocks = Json::array();
        for (const OpaqueJson &block : jsonio::readObjectList(response.data, "data"))
            blocks.push_back(block.json());
        co_return blocks;
    });
    co_return co_await std::move(call);
}

QCoro::Task<> WidgetBlockDataSource::block(QString email, std::optional<QString> reason)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        Json body = Json::object();
        body["email"] = email;
        // A missing and an empty reason are treated alike: in both cases the body holds just the
        // e-mail address.
        if (reason && !reason->isEmpty())
            body["reason"] = *reason;
        co_await _client->post(messagingapi::widgetBlocks.path(), body);
    });
    co_await std::move(call);
}

QCoro::Task<> WidgetBlockDataSource::unblock(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<> {
        const QString path = ApiConstants::widgetBlockById(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}
