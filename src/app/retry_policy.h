#pragma once

#include <chrono>
#include <exception>
#include <optional>

/// The state container's retry policy for the whole application: a client error (4xx other
/// than 408 and 429) is final at once; everything else follows the standard policy.
std::optional<std::chrono::milliseconds> retryOnlyTransientFailures(
    int retryCount, std::exception_ptr failure);
