#pragma once

#include "state/retry.h"

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

/// The state container's retry policy for the whole application: a client error (4xx other
/// than 408 and 429) is final at once; everything else follows the standard policy.
std::optional<std::chrono::milliseconds> retryOnlyTransientFailures(
    int retryCount, std::exception_ptr failure);

/// The same while `serverAnswers` says the backend answers; while it does not, every failure
/// is final at once, and the reads are made again when it answers (`readAgainOnReturn`): a page
/// says at once that the server does not answer instead of trying for a minute.
state::RetryPolicy retryWhileTheServerAnswers(std::function<bool()> serverAnswers);
