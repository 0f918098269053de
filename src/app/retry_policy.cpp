/*
 * Decides whether a failed operation is tried again and after what delay, where an empty result
 * means giving up. The status code is drawn from the exception, final client errors end the
 * retries, and other failures go to the standard policy. The second policy puts a check of the
 * server in front of the first.
 */
#include "app/retry_policy.h"

#include "core/errors/app_exception.h"

#include "http/failure.h"
#include "state/retry.h"

namespace {

// Rethrows to learn the exception's type. The pointer must not be null, which the caller checks.
std::optional<int> statusOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &requestFailure) {
        // A request that failed without a response leaves the handler and ends with no status.
        if (requestFailure.response())
            return requestFailure.response()->statusCode;
    } catch (const AppException &exception) {
        return exception.statusCode();
    } catch (...) {
        return std::nullopt; // any other failure carries no status
    }
    return std::nullopt;
}

bool isFinalClientError(int status)
{
    // 404 is final, but 408 (request timeout) and 429 (too many requests) can pass with time; 503
    // lies outside the range and stays open to a retry.
    return status >= 400 && status <= 499 && status != 408 && status != 429;
}

} // namespace

std::optional<std::chrono::milliseconds> retryOnlyTransientFailures(
    int retryCount, std::exception_ptr failure)
{
    const std::optional<int> status = failure ? statusOf(failure) : std::nullopt;
    if (status && isFinalClientError(*status))
        return std::nullopt;
    return state::standardRetry(retryCount, failure);
}

state::RetryPolicy retryWhileTheServerAnswers(std::function<bool()> serverAnswers)
{
    return [serverAnswers = std::move(serverAnswers)](int retryCount,
               std::exception_ptr failure) -> std::optional<std::chrono::milliseconds> {
        // Asked at each failure, not once when the policy is made.
        if (!serverAnswers())
            return std::nullopt;
        return retryOnlyTransientFailures(retryCount, std::move(failure));
    };
}
