/*
 * Reports to the shared BackendReachability what each finished request shows about the server,
 * then passes the response or failure on unchanged.
 */
#include "core/network/backend_reachability_interceptor.h"

#include "core/network/backend_reachability.h"

BackendReachabilityInterceptor::BackendReachabilityInterceptor(
    std::shared_ptr<BackendReachability> reachability)
    : _reachability(std::move(reachability))
{ }

QCoro::Task<http::ResponseStep> BackendReachabilityInterceptor::onResponse(http::Response response)
{
    _reachability->heard();
    co_return http::ResponseStep::next(std::move(response));
}

QCoro::Task<http::FailureStep> BackendReachabilityInterceptor::onError(http::Failure failure)
{
    switch (failure.kind()) {
    // The server did reply, if only with an error status, so it counts as reachable.
    case http::FailureKind::BadResponse:
        _reachability->heard();
        break;
    case http::FailureKind::ConnectionError:
    case http::FailureKind::ConnectionTimeout:
        _reachability->missed(failure.isServerSilent());
        break;
    // Other kinds do not settle whether the server answers, so the last finding stands.
    default:
        break;
    }
    co_return http::FailureStep::next(std::move(failure));
}
