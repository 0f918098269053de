/*
 * Each default hook moves its argument into a `Next` step, so a subclass overrides only the hooks
 * it needs.
 */
#include "http/interceptor.h"

namespace http {

QCoro::Task<RequestStep> Interceptor::onRequest(RequestOptions options)
{
    co_return RequestStep::next(std::move(options));
}

QCoro::Task<ResponseStep> Interceptor::onResponse(Response response)
{
    co_return ResponseStep::next(std::move(response));
}

QCoro::Task<FailureStep> Interceptor::onError(Failure failure)
{
    co_return FailureStep::next(std::move(failure));
}

} // namespace http
