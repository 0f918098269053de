#include "data/datasources/base_datasource.h"

#include "support/wait.h"

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

class MappingSource final : public BaseDataSource {
public:
    explicit MappingSource(int &mapped)
        : _mapped(mapped)
    { }

    std::exception_ptr mapDioError(const http::Failure &) const override
    {
        ++_mapped;
        return std::make_exception_ptr(std::runtime_error("mapped"));
    }

    QCoro::Task<int> failSoon()
    {
        return apiCall([]() -> QCoro::Task<int> {
            co_await QCoro::sleepFor(1ms);
            throw http::Failure(http::FailureKind::ConnectionError, QStringLiteral("refused"), {});
        });
    }

private:
    int &_mapped;
};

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
    source.reset();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !outcome.empty(); }));
    EXPECT_EQ(outcome, "mapped");
    EXPECT_EQ(mapped, 1);
}

} // namespace
