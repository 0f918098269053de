#include "data/datasources/administration/access_request_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/administration/administration_api.h"

namespace {

using Json = nlohmann::ordered_json;

std::optional<QString> messageOf(const Json &reply)
{
    return reply.is_object() ? jsonio::readOptionalString(reply, "message") : std::nullopt;
}

} // namespace

AccessRequestDataSource::AccessRequestDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<std::optional<QString>> AccessRequestDataSource::requestAccess(
    std::optional<QString> permission)
{
    auto call = apiCall([&]() -> QCoro::Task<std::optional<QString>> {
        Json body = Json::object();
        if (permission && !permission->isEmpty())
            body["permission"] = *permission;
        auto posting = _client->post(administrationapi::accessRequests.path(), body);
        const http::Response response = co_await std::move(posting);
        co_return messageOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<std::optional<QString>> AccessRequestDataSource::decide(
    QString accessRequestId, bool approve)
{
    auto call = apiCall([&]() -> QCoro::Task<std::optional<QString>> {
        const QString path = administrationapi::accessRequestDecide.path(accessRequestId);
        Json body = Json::object();
        body["approve"] = approve;
        const http::Response response = co_await _client->post(path, body);
        co_return messageOf(response.data);
    });
    co_return co_await std::move(call);
}
