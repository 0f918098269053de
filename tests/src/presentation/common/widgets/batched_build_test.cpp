/*
 * Checks that buildInBatches runs a first batch of steps before it returns and the rest in later
 * turns of the event loop, in index order, and then reports the finish once. Destroying the owner
 * between turns must drop both the remaining steps and the finish call.
 */
#include "presentation/common/widgets/batched_build.h"

#include "support/wait.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace batchedbuildtest {

struct BatchCase {
    int count;
    int atOnce;
    int perTurn;
    /// Steps run before `buildInBatches` returns.
    int runAtOnce;
};

class BatchedBuildOrder : public testing::TestWithParam<BatchCase> { };

TEST_P(BatchedBuildOrder, RunsTheFirstAtOnceAndEveryOtherStepOnceInOrderThenFinishes)
{
    const BatchCase c = GetParam();
    QObject owner;
    std::vector<int> ran;
    int finished = 0;
    buildInBatches(&owner,
        { .count = c.count,
            .atOnce = c.atOnce,
            .perTurn = c.perTurn,
            .step = [&ran](int index) { ran.push_back(index); },
            .finished = [&finished] { ++finished; } });
    EXPECT_EQ(int(ran.size()), c.runAtOnce);
    // When the first batch covers the whole count, the finish has already been reported on return.
    // That includes a count of 0, which runs no step but still finishes.
    EXPECT_EQ(finished, c.runAtOnce == c.count ? 1 : 0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return finished > 0; }));
    std::vector<int> expected(c.count);
    for (int i = 0; i < c.count; ++i)
        expected[i] = i;
    EXPECT_EQ(ran, expected);
    // Checked after the wait, so a second finish call made by then would show as 2.
    EXPECT_EQ(finished, 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, BatchedBuildOrder,
    testing::Values(BatchCase { 0, 48, 48, 0 }, BatchCase { 10, 48, 48, 10 },
        BatchCase { 48, 48, 48, 48 }, BatchCase { 49, 48, 48, 48 }, BatchCase { 200, 48, 10, 48 },
        BatchCase { 5, 0, 2, 0 },
        // A turn that runs no step would never end.
        BatchCase { 7, 2, 0, 2 }));

TEST(BatchedBuild, StopsWhenItsOwnerIsGone)
{
    auto owner = std::make_unique<QObject>();
    int ran = 0;
    bool finished = false;
    buildInBatches(owner.get(),
        { .count = 100,
            .atOnce = 3,
            .perTurn = 3,
            .step = [&ran](int) { ++ran; },
            .finished = [&finished] { finished = true; } });
    // The owner goes before the event loop has run again, so just the first 3 of the 100 steps
    // have happened.
    owner.reset();
    // A second build of its own shows when the turns have come and gone.
    QObject witness;
    bool witnessed = false;
    buildInBatches(&witness,
        { .count = 2,
            .atOnce = 0,
            .perTurn = 1,
            .step = [](int) {},
            .finished = [&witnessed] { witnessed = true; } });
    ASSERT_TRUE(testsupport::waitUntil([&] { return witnessed; }));
    EXPECT_EQ(ran, 3);
    EXPECT_FALSE(finished);
}

} // namespace batchedbuildtest
