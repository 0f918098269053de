#include "data/datasources/api_token_datasource.h"

#include "core/constants/api_constants.h"
#include "core/network/api_client.h"
#include "core/utils/json_io.h"
#include "data/datasources/reply_members.h"

using namespace Qt::StringLiterals;

ApiTokenDataSource::ApiTokenDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<ApiToken>> ApiTokenDataSource::getTokens()
{
    co_return co_await apiCall([&]() -> QCoro::Task<QList<ApiToken>> {
        const http::Response response = co_await _client->get(u"/api-tokens"_s);
        co_return replymembers::readEach(
            replymembers::dataList(response.data), &ApiToken::fromJson);
    });
}

QCoro::Task<QList<ApiTokenScope>> ApiTokenDataSource::getScopes()
{
    co_return co_await apiCall([&]() -> QCoro::Task<QList<ApiTokenScope>> {
        const http::Response response = co_await _client->get(u"/api-tokens/scopes"_s);
        co_return replymembers::readEach(
            replymembers::dataList(response.data), &ApiTokenScope::fromJson);
    });
}

QCoro::Task<ApiTokenCreateResult> ApiTokenDataSource::createToken(
    QString name, std::optional<QStringList> permissions, std::optional<qint64> expiresInDays)
{
    co_return co_await apiCall([&]() -> QCoro::Task<ApiTokenCreateResult> {
        Json body = Json::object();
        body["name"] = name;
        if (permissions)
            body["permissions"] = jsonio::write(*permissions);
        if (expiresInDays)
            body["expires_in_days"] = *expiresInDays;
        const http::Response response = co_await _client->post(u"/api-tokens"_s, body);
        co_return ApiTokenCreateResult::fromJson(replymembers::dataObject(response.data));
    });
}

QCoro::Task<> ApiTokenDataSource::revokeToken(QString tokenId)
{
    co_await apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::apiTokenRevoke(tokenId);
        co_await _client->post(path);
    });
}

QCoro::Task<> ApiTokenDataSource::deleteToken(QString tokenId)
{
    co_await apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::apiTokenById(tokenId);
        co_await _client->deleteRequest(path);
    });
}
