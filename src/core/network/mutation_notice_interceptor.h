#pragma once

#include "http/interceptor.h"

#include <memory>

class ApiMutationEvents;

/// Publishes the change notices: the path of every successful request other than GET and HEAD,
/// and of a quote acceptance that the backend took although it answered 422.
class MutationNoticeInterceptor final : public http::Interceptor {
public:
    explicit MutationNoticeInterceptor(std::shared_ptr<ApiMutationEvents> events);

    QCoro::Task<http::ResponseStep> onResponse(http::Response response) override;
    QCoro::Task<http::FailureStep> onError(http::Failure failure) override;

private:
    std::shared_ptr<ApiMutationEvents> _events;
};

/// Whether a failure is the 422 that still accepted the quote (its payment supersede is pending).
[[nodiscard]] bool isAcceptedQuoteFailure(const http::Failure &failure);
