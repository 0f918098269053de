/*
 * Checks what unwrapping an AsyncValue yields: its data, the stored exception with its type and
 * details intact, or a logic_error when there is nothing to give yet.
 */
#include "core/utils/async_unwrap.h"

#include "core/errors/app_exception.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using state::AsyncValue;

namespace {

TEST(UnwrapAsync, GivesTheValue)
{
    EXPECT_EQ(unwrapAsync(AsyncValue<int>::data(12)), 12);
}

TEST(UnwrapAsync, RethrowsTheActionsOwnFailure)
{
    const auto failure = std::make_exception_ptr(
        CreditLimitExceededException(u"Over the limit"_s, { .creditLimit = 500.0 }));
    try {
        // The error wins even though the value still holds data 1.
        unwrapAsync(AsyncValue<int>::data(1).withError(failure));
        FAIL() << "no failure";
    } catch (const CreditLimitExceededException &e) {
        EXPECT_EQ(e.message(), u"Over the limit"_s);
        EXPECT_EQ(e.creditLimit(), 500.0);
    }
}

TEST(UnwrapAsync, FailsWhileLoadingWithoutData)
{
    EXPECT_THROW(unwrapAsync(AsyncValue<int>::loading()), std::logic_error);
    // Loading again keeps the earlier data, so 4 is returned.
    EXPECT_EQ(unwrapAsync(AsyncValue<int>::data(4).asLoading()), 4);
}

} // namespace
