#include "state/retry.h"

#include <algorithm>
#include <cstdint>

namespace state {

DependencyFailure::DependencyFailure(std::exception_ptr cause)
    : std::runtime_error("a provider this one depends on failed")
    , _cause(std::move(cause))
{ }

DisposedError::DisposedError()
    : std::logic_error("a provider reference was used after its build ended")
{ }

namespace {

// A failed dependency is retried by its own provider, and a programmer error never passes.
bool isBeyondRetry(const std::exception_ptr &failure)
{
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const DependencyFailure &) {
        return true;
    } catch (const std::logic_error &) {
        return true;
    } catch (...) {
        return false; // any other failure may pass with time
    }
}

} // namespace

std::optional<std::chrono::milliseconds> standardRetry(int retryCount, std::exception_ptr failure)
{
    constexpr int kMaxRetries = 10;
    constexpr auto kFirstDelay = std::chrono::milliseconds(200);
    constexpr auto kLongestDelay = std::chrono::milliseconds(6400);
    if (retryCount >= kMaxRetries || isBeyondRetry(failure))
        return std::nullopt;
    const auto delay = kFirstDelay * (std::int64_t { 1 } << std::min(retryCount, 30));
    return std::chrono::milliseconds(std::min<std::int64_t>(delay.count(), kLongestDelay.count()));
}

} // namespace state
