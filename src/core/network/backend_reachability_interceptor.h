#pragma once

#include "http/interceptor.h"

#include <memory>

class BackendReachability;

/// Tells the reachability what each request found: a reply, or no server to give one.
class BackendReachabilityInterceptor final : public http::Interceptor {
public:
    explicit BackendReachabilityInterceptor(std::shared_ptr<BackendReachability> reachability);

    QCoro::Task<http::ResponseStep> onResponse(http::Response response) override;
    QCoro::Task<http::FailureStep> onError(http::Failure failure) override;

private:
    std::shared_ptr<BackendReachability> _reachability;
};
