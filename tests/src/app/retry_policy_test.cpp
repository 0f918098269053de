/*
 * Checks which failures are tried again and after what delay. Each case builds an exception and
 * passes it to retryOnlyTransientFailures with the retry counts from 0 to 10, expecting either the
 * full series of delays or none. The last test wraps the same rule in a condition, whether the
 * server answers, that can change between calls.
 */
#include "app/retry_policy.h"

#include "core/errors/app_exception.h"

#include "http/failure.h"
#include "state/retry.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Without a status there is no response either and the kind is ConnectionError; with one, the
// failure is a BadResponse that carries it.
std::exception_ptr requestFailure(std::optional<int> status)
{
    std::optional<http::Response> response;
    if (status)
        response = http::Response { .statusCode = *status };
    return std::make_exception_ptr(
        http::Failure(status ? http::FailureKind::BadResponse : http::FailureKind::ConnectionError,
            u"failed"_s, http::RequestOptions {}, response));
}

std::exception_ptr appFailure(std::optional<int> status)
{
    return std::make_exception_ptr(AppException(u"failed"_s, status));
}

struct RetryCase {
    const char *name;
    // A function and not a ready exception, so each failure is built inside the test that uses it.
    testsupport::CaseCall<std::exception_ptr()> failure;
    bool retried;
};

class RetryOnlyTransientFailures : public testing::TestWithParam<RetryCase> { };

// The delays of the ten retries; after the tenth, none.
const std::vector<std::chrono::milliseconds> kDelays
    = { 200ms, 400ms, 800ms, 1600ms, 3200ms, 6400ms, 6400ms, 6400ms, 6400ms, 6400ms };

TEST_P(RetryOnlyTransientFailures, RetriesWithTheStandardDelaysOrNotAtAll)
{
    const std::exception_ptr failure = GetParam().failure();
    for (int retry = 0; retry < 10; ++retry) {
        // The delay doubles from 200 ms and stops growing at 6400: retry 3 waits 200 × 8 = 1600
        // ms, retry 5 waits 200 × 32 = 6400, and retries 6 to 9 stay there.
        const auto delay = retryOnlyTransientFailures(retry, failure);
        if (GetParam().retried)
            EXPECT_EQ(delay, std::optional(kDelays[static_cast<size_t>(retry)])) << retry;
        else
            EXPECT_EQ(delay, std::nullopt) << retry;
    }
    // Retry 10 is past the end of kDelays, so it is checked apart: even a failure worth retrying
    // is given up here.
    EXPECT_EQ(retryOnlyTransientFailures(10, failure), std::nullopt);
}

// Statuses from 400 to 499 are final except 408 and 429, with 399 and 500 marking the two edges. A
// logic_error is final while a runtime_error is not. The dependency failure is final although the
// 500 inside it would be retried on its own.
INSTANTIATE_TEST_SUITE_P(Failures, RetryOnlyTransientFailures,
    testing::Values(RetryCase { "request404", [] { return requestFailure(404); }, false },
        RetryCase { "request401", [] { return requestFailure(401); }, false },
        RetryCase { "request403", [] { return requestFailure(403); }, false },
        RetryCase { "request422", [] { return requestFailure(422); }, false },
        RetryCase { "request400", [] { return requestFailure(400); }, false },
        RetryCase { "request499", [] { return requestFailure(499); }, false },
        RetryCase { "request408", [] { return requestFailure(408); }, true },
        RetryCase { "request429", [] { return requestFailure(429); }, true },
        RetryCase { "request500", [] { return requestFailure(500); }, true },
        RetryCase { "request399", [] { return requestFailure(399); }, true },
        RetryCase { "noResponse", [] { return requestFailure(std::nullopt); }, true },
        RetryCase { "app404", [] { return appFailure(404); }, false },
        RetryCase { "app409", [] { return appFailure(409); }, false },
        RetryCase { "app429", [] { return appFailure(429); }, true },
        RetryCase { "app503", [] { return appFailure(503); }, true },
        RetryCase { "appWithoutStatus", [] { return appFailure(std::nullopt); }, true },
        RetryCase { "otherException",
            [] { return std::make_exception_ptr(std::runtime_error("boom")); }, true },
        RetryCase { "programmingError",
            [] { return std::make_exception_ptr(std::logic_error("bug")); }, false },
        RetryCase { "dependencyFailure",
            [] { return std::make_exception_ptr(state::DependencyFailure(requestFailure(500))); },
            false }),
    [](const testing::TestParamInfo<RetryCase> &info) { return info.param.name; });

// While the server is known not to answer, nothing is tried again on its own: the page says so at
// once, and its read is made again when the server answers.
TEST(RetryWhileTheServerAnswers, TriesAgainOnlyWhileTheServerAnswers)
{
    bool answers = true;
    // The condition is captured by reference and asked at each call, so changing `answers` later
    // changes what this same policy returns.
    const state::RetryPolicy policy = retryWhileTheServerAnswers([&answers] { return answers; });
    EXPECT_EQ(policy(0, requestFailure(std::nullopt)), std::optional(200ms));
    // An answering server does not make a final failure worth retrying; both conditions must hold.
    EXPECT_EQ(policy(0, requestFailure(404)), std::nullopt);
    answers = false;
    EXPECT_EQ(policy(0, requestFailure(std::nullopt)), std::nullopt);
    // With the server answering, retry 3 of a 503 would wait 1600 ms; here the condition alone
    // turns it down.
    EXPECT_EQ(policy(3, appFailure(503)), std::nullopt);
}

} // namespace
