/*
 * Checks how apiCall of BaseDataSource runs a request and passes on its end, with small sources
 * whose requests are coroutines that sleep a millisecond and then answer or throw. One source maps
 * failures itself and counts each mapping in an integer owned by the test; another leaves the
 * mapping to the base class. outcomeOf turns the end of a call, value or failure, into text that
 * the tests compare. The event loop has to run for a call to get past its sleep, which is what
 * waitUntil is for.
 */
#include "data/datasources/base_datasource.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_failures.h"

#include "support/wait.h"

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Replaces the shared mapping with one that leaves a trace, a fixed text and a raised count, so
// that a mapped failure can be told from one passed through.
class MappingSource final : public BaseDataSource {
public:
    explicit MappingSource(int &mapped)
        : _mapped(mapped)
    { }

    std::exception_ptr mapDioError(const http::Failure &) const override
    {
        // The method is const, but constness does not reach through a reference member, so the
        // count can still be raised.
        ++_mapped;
        return std::make_exception_ptr(std::runtime_error("mapped"));
    }

    QCoro::Task<int> failSoon()
    {
        // The sleep suspends the request, so the failure is thrown only after failSoon has
        // returned and the caller has had its chance to let go of the source.
        return apiCall([]() -> QCoro::Task<int> {
            co_await QCoro::sleepFor(1ms);
            throw http::Failure(http::FailureKind::ConnectionError, QStringLiteral("refused"), {});
        });
    }

    // A request that fails, soon, with `failure`.
    QCoro::Task<int> failSoonWith(std::exception_ptr failure)
    {
        return apiCall([failure]() -> QCoro::Task<int> {
            co_await QCoro::sleepFor(1ms);
            std::rethrow_exception(failure);
        });
    }

    QCoro::Task<int> answerSoon(int value)
    {
        return apiCall([value]() -> QCoro::Task<int> {
            co_await QCoro::sleepFor(1ms);
            co_return value;
        });
    }

private:
    // Refers to the test's own integer, which stays readable after the source is gone and must
    // outlive its calls.
    int &_mapped;
};

// A data source with the shared mapping of failed requests.
class SharedMappingSource final : public BaseDataSource {
public:
    QCoro::Task<int> answeredWith(int status)
    {
        return apiCall([status]() -> QCoro::Task<int> {
            co_await QCoro::sleepFor(1ms);
            http::Response response;
            response.statusCode = status;
            response.data = Json::object();
            throw http::Failure(
                http::FailureKind::BadResponse, QStringLiteral("refused"), {}, response);
        });
    }
};

// Runs `call` to its end and names what it ended in.
std::string outcomeOf(QCoro::Task<int> call)
{
    // Empty stands for a call still on its way, so each ending has to write some text or the wait
    // below runs out.
    std::string outcome;
    // Handlers are tried in order: NotFoundException stands ahead of AppException to get its own
    // name, and std::exception comes last to take what is left.
    const auto awaitCall = [&outcome](QCoro::Task<int> task) -> QCoro::Task<> {
        try {
            outcome = std::to_string(co_await std::move(task));
        } catch (const NotFoundException &failure) {
            outcome = "not found " + std::to_string(failure.statusCode().value_or(0));
        } catch (const AppException &failure) {
            outcome = "app " + std::to_string(failure.statusCode().value_or(0));
        } catch (const JsonTypeError &) {
            outcome = "type";
        } catch (const std::exception &failure) {
            outcome = failure.what();
        }
    };
    // A QCoro task starts at once and runs on when its handle is dropped; the result comes back
    // through `outcome`.
    awaitCall(std::move(call));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !outcome.empty(); }));
    return outcome;
}

// The provider holding a data source can be rebuilt while one of its calls is on its way; the
// failure that then comes is still mapped by that data source.
TEST(BaseDataSource, ACallOnItsWayKeepsItsDataSourceUntilItAnswers)
{
    int mapped = 0;
    std::string outcome;
    auto source = std::make_shared<MappingSource>(mapped);
    const auto awaitCall = [&outcome](QCoro::Task<int> call) -> QCoro::Task<> {
        try {
            co_await std::move(call);
            outcome = "value";
        } catch (const std::exception &failure) {
            outcome = failure.what();
        }
    };
    awaitCall(source->failSoon());
    // The request is still asleep here, so this gives up the test's only handle in mid-call.
    source.reset();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !outcome.empty(); }));
    EXPECT_EQ(outcome, "mapped");
    EXPECT_EQ(mapped, 1);
}

// Only the HTTP client's own failures are mapped; a failure raised while reading the reply
// reaches the caller as it was thrown.
TEST(BaseDataSource, MapsOnlyTheTransportsFailures)
{
    int mapped = 0;
    const auto source = std::make_shared<MappingSource>(mapped);
    EXPECT_EQ(outcomeOf(source->failSoonWith(std::make_exception_ptr(NotFoundException()))),
        "not found 404");
    EXPECT_EQ(
        outcomeOf(source->failSoonWith(std::make_exception_ptr(JsonTypeError("id")))), "type");
    // Neither failure above went through the mapping, so the 1 expected below comes from failSoon
    // alone.
    EXPECT_EQ(mapped, 0);
    EXPECT_EQ(outcomeOf(source->failSoon()), "mapped");
    EXPECT_EQ(mapped, 1);

    const auto shared = std::make_shared<SharedMappingSource>();
    EXPECT_EQ(outcomeOf(shared->answeredWith(404)), "not found 404");
    EXPECT_EQ(outcomeOf(shared->answeredWith(422)), "app 422");
}

TEST(BaseDataSource, TwoCallsAtOnceEachGetTheirOwnAnswer)
{
    int mapped = 0;
    const auto source = std::make_shared<MappingSource>(mapped);
    std::optional<int> first;
    std::optional<int> second;
    // `into` is a reference kept across the suspension; both optionals live in the test body until
    // the wait is over.
    const auto awaitInto = [](QCoro::Task<int> call, std::optional<int> &into) -> QCoro::Task<> {
        into = co_await std::move(call);
    };
    awaitInto(source->answerSoon(1), first);
    awaitInto(source->answerSoon(2), second);
    ASSERT_TRUE(testsupport::waitUntil([&] { return first && second; }));
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*second, 2);
}

} // namespace
