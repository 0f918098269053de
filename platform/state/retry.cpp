#include "state/retry.h"

#include <algorithm>
#include <cstdint>

namespace state {

DependencyFailure::DependencyFailure(std::exception_ptr cause)
    : std::runtime_error("a provider this one depends on failed")
    , _cause(std::move(cause))
{
}

DisposedError::DisposedError()
    : std::logic_error("a provider reference was used after its build ended")
{
}

std::optional<std::chrono::milliseconds> standardRetry(int retryCount, std::exception_ptr failure)
{
    constexpr int kMaxRetries = 10;
    constexpr auto kFirstDelay = std::chrono::milliseconds(200);
    constexpr auto kLongestDelay = std::chrono::milliseconds(6400);
    if (retryCount >= kMaxRetries)
        return std::nullopt;
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const DependencyFailure &) {
        return std::nullopt;
    } catch (const std::logic_error &) {
        return std::nullopt;
    } catch (...) {
    }
    const auto delay = kFirstDelay * (std::int64_t{1} << std::min(retryCount, 30));
    return std::chrono::milliseconds(std::min<std::int64_t>(delay.count(), kLongestDelay.count()));
}

} // namespace state
