#include "data/datasources/administration/api_token_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/administration/administration_api.h"
#include "data/datasources/api_constants.h"
#include "data/wire/reply_shapes.h"

ApiTokenDataSource::ApiTokenDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<ApiToken>> ApiTokenDataSource::getTokens()
{
    auto call = apiCall([&]() -> QCoro::Task<QList<ApiToken>> {
        auto fetching = _client->get(administrationapi::apiTokens.path());
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(replyshape::dataList(response.data), &ApiToken::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<ApiTokenScope>> ApiTokenDataSource::getScopes()
{
    auto call = apiCall([&]() -> QCoro::Task<QList<ApiTokenScope>> {
        auto fetching = _client->get(administrationapi::apiTokenScopes.path());
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(
            replyshape::dataList(response.data), &ApiTokenScope::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ApiTokenCreateResult> ApiTokenDataSource::createToken(
    QString name, std::optional<QStringList> permissions, std::optional<qint64> expiresInDays)
{
    auto call = apiCall([&]() -> QCoro::Task<ApiTokenCreateResult> {
        Json body = Json::object();
        body["name"] = name;
        if (permissions)
            body["permissions"] = jsonio::write(*permissions);
        if (expiresInDays)
            body["expires_in_days"] = *expiresInDays;
        auto posting = _client->post(administrationapi::apiTokens.path(), body);
        const http::Response response = co_await std::move(posting);
        co_return ApiTokenCreateResult::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> ApiTokenDataSource::revokeToken(QString tokenId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::apiTokenRevoke(tokenId);
        co_await _client->post(path);
    });
    co_await std::move(call);
}

QCoro::Task<> ApiTokenDataSource::deleteToken(QString tokenId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::apiTokenById(tokenId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}
