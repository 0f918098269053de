#include "data/datasources/identity/email_verification_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/identity/identity_api.h"

#include <nlohmann/json.hpp>

EmailVerificationDatasource::EmailVerificationDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

// The address is verified outside the application, where the user opens the mailed link: each
// status read asks the backend, never an answer shared with a read moments before.
QCoro::Task<EmailVerificationStatus> EmailVerificationDatasource::getStatus()
{
    auto fetching
        = _client->get(identityapi::emailVerificationStatus.path(), {}, http::RequestOptions {});
    const http::Response response = co_await std::move(fetching);
    co_return EmailVerificationStatus::fromJson(response.data);
}

QCoro::Task<EmailVerificationStatus> EmailVerificationDatasource::refresh()
{
    auto fetching
        = _client->get(identityapi::emailVerificationRefresh.path(), {}, http::RequestOptions {});
    const http::Response response = co_await std::move(fetching);
    co_return EmailVerificationStatus::fromJson(response.data);
}

QCoro::Task<SendVerificationResult> EmailVerificationDatasource::sendVerificationEmail()
{
    const nlohmann::ordered_json body = nlohmann::ordered_json::object();
    auto posting = _client->post(identityapi::emailVerificationSend.path(), body);
    const http::Response response = co_await std::move(posting);
    co_return SendVerificationResult::fromJson(response.data);
}
