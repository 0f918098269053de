/*
 * Gives multipart requests longer time-outs and sends them again when the connection failed. The
 * retry count travels in the request's extra values, so a copy that fails in its turn knows how
 * many attempts came before. Other requests and other failures pass through unchanged.
 */
#include "core/network/upload_resilience_interceptor.h"

#include "core/utils/debug_log.h"

#include <qcoro/qcorotimer.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kRetryKey = u"upload_retry"_s;

bool failedToReach(http::FailureKind kind)
{
    return kind == http::FailureKind::ConnectionTimeout || kind == http::FailureKind::SendTimeout
        || kind == http::FailureKind::ConnectionError;
}

} // namespace

UploadResilienceInterceptor::UploadResilienceInterceptor(
    http::Client &client, std::chrono::milliseconds retryDelay)
    : _client(client)
    , _retryDelay(retryDelay)
{ }

QCoro::Task<http::RequestStep> UploadResilienceInterceptor::onRequest(http::RequestOptions options)
{
    if (options.isMultipart()) {
        options.sendTimeout = 180s;
        // Raises a missing or shorter limit: 30 s becomes 60 s, while 120 s stays.
        if (!options.receiveTimeout || *options.receiveTimeout < 60s)
            options.receiveTimeout = 60s;
    }
    co_return http::RequestStep::next(std::move(options));
}

QCoro::Task<http::FailureStep> UploadResilienceInterceptor::onError(http::Failure failure)
{
    const int retry = failure.request().extra.value(kRetryKey, 0).toInt();
    if (!failure.request().isMultipart() || !failedToReach(failure.kind()) || retry >= kMaxRetries)
        co_return http::FailureStep::next(std::move(failure));

    // A copy, because the failure is still needed for the log line below.
    http::RequestOptions copy = failure.request();
    copy.extra.insert(kRetryKey, retry + 1);
    // The wait grows with each attempt: one delay before the first retry, two before the second.
    co_await QCoro::sleepFor(_retryDelay * (retry + 1));
    debugLog(u"Upload retry %1/%2 for %3 after %4"_s.arg(retry + 1)
                 .arg(kMaxRetries)
                 .arg(copy.path, http::kindName(failure.kind())));
    try {
        http::Response response = co_await _client.request(std::move(copy));
        co_return http::FailureStep::answer(std::move(response));
    } catch (const http::Failure &copyFailure) {
        // The caller gets the copy's failure, which is the latest one, instead of the first.
        co_return http::FailureStep::fail(copyFailure);
    }
}
