/*
 * Tests retries of failed builds, first as a plain function from failure and retry count to a
 * delay, then inside a container that applies such a policy. The function rejects most client
 * errors itself and hands everything else to state::standardRetry; a count of 0 stands for the
 * first retry, and nullopt makes the failure final. The container tests count builds to tell
 * whether a retry took place. The last one uses retryFailed instead, where a predicate picks the
 * failed providers to build again.
 */
#include "state/state.h"

#include "support/wait.h"

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using testsupport::waitUntil;

namespace {

// A failure that carries an HTTP status, as the application's failures do.
struct HttpFailure : std::runtime_error {
    explicit HttpFailure(int code)
        : std::runtime_error("http")
        , status(code)
    { }
    int status;
};

// The application's policy: client errors are final, except time-outs and rate limits.
std::optional<std::chrono::milliseconds> retryOnlyTransientFailures(
    int retryCount, std::exception_ptr failure)
{
    try {
        // An exception_ptr does not reveal its type, so it is thrown again and sorted by the catch
        // clauses.
        std::rethrow_exception(failure);
    } catch (const HttpFailure &http) {
        // A 404 ends here with no retry, while 408, 429 and statuses outside 400 to 499, such as
        // 500, go on to the standard rule below the try block.
        if (http.status >= 400 && http.status <= 499 && http.status != 408 && http.status != 429)
            return std::nullopt;
    } catch (...) {
        return state::standardRetry(retryCount, failure); // not an HTTP failure: the standard rule
    }
    return state::standardRetry(retryCount, failure);
}

// One row of the policy's table; an expected nullopt means that no retry may follow.
struct RetryCase {
    const char *name;
    std::exception_ptr failure;
    int retryCount;
    std::optional<std::chrono::milliseconds> expected;
};

class ApplicationRetryPolicy : public testing::TestWithParam<RetryCase> { };

TEST_P(ApplicationRetryPolicy, GivesTheAgreedDelay)
{
    EXPECT_EQ(
        retryOnlyTransientFailures(GetParam().retryCount, GetParam().failure), GetParam().expected);
}

std::exception_ptr http(int status)
{
    return std::make_exception_ptr(HttpFailure(status));
}

// Carries no HTTP status, so it takes the catch-all branch and shows the standard delays.
const auto transient = std::make_exception_ptr(std::runtime_error("connection refused"));

// The delay doubles from 200 ms with each retry: count 3 gives 200 * 8 = 1600 ms and count 5 gives
// 200 * 32 = 6400 ms. Count 9 still gets that cap, and count 10 gets nothing, so ten retries are
// the limit. The last two rows get nullopt from the standard rule, as neither is an HTTP failure.
INSTANTIATE_TEST_SUITE_P(Table, ApplicationRetryPolicy,
    testing::Values(RetryCase { "firstRetry", transient, 0, 200ms },
        RetryCase { "second", transient, 1, 400ms }, RetryCase { "third", transient, 2, 800ms },
        RetryCase { "fourth", transient, 3, 1600ms }, RetryCase { "fifth", transient, 4, 3200ms },
        RetryCase { "sixth", transient, 5, 6400ms },
        RetryCase { "tenthStaysAtTheCap", transient, 9, 6400ms },
        RetryCase { "noEleventh", transient, 10, std::nullopt },
        RetryCase { "status500", http(500), 0, 200ms },
        RetryCase { "status408", http(408), 0, 200ms },
        RetryCase { "status429", http(429), 3, 1600ms },
        RetryCase { "status400", http(400), 0, std::nullopt },
        RetryCase { "status401", http(401), 0, std::nullopt },
        RetryCase { "status403", http(403), 0, std::nullopt },
        RetryCase { "status404", http(404), 0, std::nullopt },
        RetryCase { "status422", http(422), 0, std::nullopt },
        RetryCase { "status499", http(499), 0, std::nullopt },
        RetryCase { "dependencyFailed",
            std::make_exception_ptr(state::DependencyFailure(transient)), 0, std::nullopt },
        RetryCase { "programmingError", std::make_exception_ptr(std::logic_error("bug")), 0,
            std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RetryInContainer, RetriesWhileThePolicyAllowsAndShowsTheErrorMeanwhile)
{
    int attempts = 0;
    const auto flaky = state::futureProvider([&attempts](state::Ref &) -> QCoro::Task<int> {
        co_await QCoro::sleepFor(1ms);
        // Builds one and two fail, and the third returns 42.
        if (++attempts < 3)
            throw HttpFailure(503);
        co_return 42;
    });
    state::Container container;
    std::vector<int> retryCounts;
    // Replaces the policy with one that agrees to any retry after 20 ms and records the counts it
    // was asked with. It is asked after each of the two failures, hence 0 and 1.
    container.setRetryPolicy([&retryCounts](int retryCount, std::exception_ptr) {
        retryCounts.push_back(retryCount);
        return std::optional<std::chrono::milliseconds>(20ms);
    });
    bool sawRetrying = false;
    const auto subscription = container.listen(flaky, [&sawRetrying](auto &, const auto &next) {
        // Between a failure and its retry the state is loading and an error at once. The flag is
        // latched in the listener because a later read would find that moment gone.
        sawRetrying = sawRetrying || (next.isLoading() && next.hasError());
    });
    ASSERT_TRUE(waitUntil([&] { return container.read(flaky).hasValue(); }));
    EXPECT_EQ(container.read(flaky).value(), 42);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(retryCounts, (std::vector<int> { 0, 1 }));
    EXPECT_TRUE(sawRetrying);
}

TEST(RetryInContainer, AFinalFailureIsTheErrorState)
{
    int attempts = 0;
    const auto missing = state::futureProvider([&attempts](state::Ref &) -> QCoro::Task<int> {
        ++attempts;
        co_await QCoro::sleepFor(1ms);
        throw HttpFailure(404);
    });
    state::Container container;
    container.setRetryPolicy(retryOnlyTransientFailures);
    const auto subscription = container.listen(missing, [](auto &, auto &) {});
    ASSERT_TRUE(waitUntil([&] { return container.read(missing).hasError(); }));
    // No retry may follow: a bounded wait past the first retry's 200 ms.
    testsupport::holdsFor([&] { return attempts == 1; }, 250ms);
    // Still loading would mean that a retry is planned.
    EXPECT_FALSE(container.read(missing).isLoading());
    EXPECT_EQ(attempts, 1);
}

// Reads that found no server are read again when it answers: the failed ones it names only,
// whether watched now or read later; one that succeeded, or failed otherwise, is left alone.
TEST(RetryInContainer, TheFailedReadsItNamesAreBuiltAgainOnRequest)
{
    bool serverAnswers = false;
    int watchedAttempts = 0;
    int laterAttempts = 0;
    int fineAttempts = 0;
    int refusedAttempts = 0;
    // Makes a build function for the counter it is given. The inner lambda refers to the caller's
    // variable and not to the parameter, so it stays valid after this call, as long as the counter
    // lives.
    const auto reading = [&serverAnswers](int &attempts) {
        return [&serverAnswers, &attempts](state::Ref &) -> QCoro::Task<int> {
            ++attempts;
            co_await QCoro::sleepFor(1ms);
            if (!serverAnswers)
                throw std::runtime_error("connection refused");
            // Returning the count lets the test see which build a value came from.
            co_return attempts;
        };
    };
    const auto watched = state::futureProvider(reading(watchedAttempts));
    // Kept alive because nobody listens to it; its failure must still be there when the retry is
    // requested.
    const auto later = state::futureProvider(reading(laterAttempts), state::Lifetime::KeepAlive);
    const auto fine = state::futureProvider(
        [&fineAttempts](state::Ref &) -> QCoro::Task<int> { co_return ++fineAttempts; });
    const auto refused
        = state::futureProvider([&refusedAttempts](state::Ref &) -> QCoro::Task<int> {
              ++refusedAttempts;
              co_await QCoro::sleepFor(1ms);
              throw HttpFailure(404);
          });
    state::Container container;
    const auto subscription = container.listen(watched, [](auto &, auto &) {});
    const auto fineSubscription = container.listen(fine, [](auto &, auto &) {});
    const auto refusedSubscription = container.listen(refused, [](auto &, auto &) {});
    // Starts the first build, which no subscription would do for it.
    container.read(later);
    ASSERT_TRUE(waitUntil([&] {
        return container.read(watched).hasError() && container.read(later).hasError()
            && container.read(fine).hasValue() && container.read(refused).hasError();
    }));

    // Set before the retry is requested, as the rebuilt reads look at it after their short wait.
    serverAnswers = true;
    // True selects a failure for another build. The HTTP failure is turned down, so the refused
    // provider keeps its error.
    container.retryFailed([](const std::exception_ptr &failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const HttpFailure &) {
            return false;
        } catch (...) {
            return true;
        }
    });
    ASSERT_TRUE(waitUntil([&] { return container.read(watched).hasValue(); }));
    EXPECT_EQ(container.read(watched).value(), 2);
    // Nobody watches this one, so the reads made while waiting are what ask for its value.
    ASSERT_TRUE(waitUntil([&] { return container.read(later).hasValue(); }));
    EXPECT_EQ(container.read(later).value(), 2);
    // Neither the read that succeeded nor the one the predicate turned down was built again.
    EXPECT_EQ(fineAttempts, 1);
    EXPECT_EQ(refusedAttempts, 1);
}

} // namespace
