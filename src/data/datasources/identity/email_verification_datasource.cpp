#include "data/datasources/identity/email_verification_datasource.h"

#include "core/network/api_client.h"
#include "core/network/api_constants.h"

#include <nlohmann/json.hpp>

EmailVerificationDatasource::EmailVerificationDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<EmailVerificationStatus> EmailVerificationDatasource::getStatus()
{
    auto fetching = _client->get(ApiConstants::emailVerificationStatus());
    const http::Response response = co_await std::move(fetching);
    co_return EmailVerificationStatus::fromJson(response.data);
}

QCoro::Task<EmailVerificationStatus> EmailVerificationDatasource::refresh()
{
    auto fetching = _client->get(ApiConstants::emailVerificationRefresh());
    const http::Response response = co_await std::move(fetching);
    co_return EmailVerificationStatus::fromJson(response.data);
}

QCoro::Task<SendVerificationResult> EmailVerificationDatasource::sendVerificationEmail()
{
    const nlohmann::ordered_json body = nlohmann::ordered_json::object();
    auto posting = _client->post(ApiConstants::emailVerificationSend(), body);
    const http::Response response = co_await std::move(posting);
    co_return SendVerificationResult::fromJson(response.data);
}
