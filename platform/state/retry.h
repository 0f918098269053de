#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace state {

/// Gives the delay before the next try of a failed asynchronous provider, or no retry.
/// `retryCount` is the number of retries already made (0 before the first one).
using RetryPolicy = std::function<std::optional<std::chrono::milliseconds>(
    int retryCount, std::exception_ptr failure)>;

/// Raised by a provider that awaited another one which failed; the original failure is inside.
class DependencyFailure : public std::runtime_error {
public:
    explicit DependencyFailure(std::exception_ptr cause);
    std::exception_ptr cause() const { return _cause; }

private:
    std::exception_ptr _cause;
};

/// Raised when a provider's reference is used after its build was replaced or it was disposed.
class DisposedError : public std::logic_error {
public:
    DisposedError();
};

/// The container's standard policy: 200 ms doubling up to 6.4 s, at most 10 retries, never for a
/// dependency's failure or a programming error (std::logic_error).
std::optional<std::chrono::milliseconds> standardRetry(int retryCount, std::exception_ptr failure);

} // namespace state
