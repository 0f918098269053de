#pragma once

#include "http/client.h"
#include "http/interceptor.h"

#include <chrono>

/// Gives multipart forms sent through the shared client time to travel, and sends one again,
/// twice at most, when it could not reach the backend.
class UploadResilienceInterceptor final : public http::Interceptor {
public:
    static constexpr int kMaxRetries = 2;

    /// `client` is the one this interceptor belongs to; a retry passes its whole chain again.
    /// The n-th retry waits `retryDelay` × n.
    explicit UploadResilienceInterceptor(
        http::Client &client, std::chrono::milliseconds retryDelay = std::chrono::seconds(2));

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override;
    QCoro::Task<http::FailureStep> onError(http::Failure failure) override;

private:
    http::Client &_client;
    std::chrono::milliseconds _retryDelay;
};
