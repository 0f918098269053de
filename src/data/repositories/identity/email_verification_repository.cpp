#include "data/repositories/identity/email_verification_repository.h"

#include "core/network/api_client.h"
#include "core/utils/json_io.h"

using namespace Qt::StringLiterals;

EmailVerificationStatus EmailVerificationStatus::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "verification status");
    return {
        .email = jsonio::readStringOr(json, "email", QString()),
        .emailVerified = jsonio::readBoolOr(json, "email_verified", false),
        .emailVerifiedAt = jsonio::readOptionalDateTime(json, "email_verified_at"),
    };
}

SendVerificationResult SendVerificationResult::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "verification e-mail reply");
    return {
        .message = jsonio::readStringOr(json, "message", QString()),
        .alreadyVerified = jsonio::readBoolOr(json, "already_verified", false),
    };
}

EmailVerificationRepository::EmailVerificationRepository(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<EmailVerificationStatus> EmailVerificationRepository::getStatus()
{
    auto fetching = _client->get(u"/email/verification-status"_s);
    const http::Response response = co_await std::move(fetching);
    co_return EmailVerificationStatus::fromJson(response.data);
}

QCoro::Task<EmailVerificationStatus> EmailVerificationRepository::refresh()
{
    auto fetching = _client->get(u"/email/refresh"_s);
    const http::Response response = co_await std::move(fetching);
    co_return EmailVerificationStatus::fromJson(response.data);
}

QCoro::Task<SendVerificationResult> EmailVerificationRepository::sendVerificationEmail()
{
    const nlohmann::ordered_json body = nlohmann::ordered_json::object();
    auto posting = _client->post(u"/email/send-verification"_s, body);
    const http::Response response = co_await std::move(posting);
    co_return SendVerificationResult::fromJson(response.data);
}
