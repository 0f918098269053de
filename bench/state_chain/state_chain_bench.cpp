// Builds a container with a chain of 10,000 providers (each watches the one before it) and
// measures the time from invalidating the root to the settled end of the chain, with the root's
// value changing (every provider rebuilds) and unchanged (every provider only checks).
// Usage: state_chain_bench [runs]

#include "state/state.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kChainLength = 10000;

int rootSeed = 0;

const auto rootProvider
    = state::provider([](state::Ref &) { return rootSeed; }, state::Lifetime::KeepAlive);

// Each provider of the chain watches the one before it; the first watches the root.
std::vector<state::Provider<int>> makeChain()
{
    std::vector<state::Provider<int>> chain;
    chain.reserve(kChainLength);
    chain.push_back(state::provider([](state::Ref &ref) { return ref.watch(rootProvider); }));
    for (int index = 1; index < kChainLength; ++index) {
        chain.push_back(state::provider(
            [previous = chain.back()](state::Ref &ref) { return ref.watch(previous) + 1; }));
    }
    return chain;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double settleAfterInvalidation(state::Container &container, bool changeRoot)
{
    if (changeRoot)
        ++rootSeed;
    const auto start = std::chrono::steady_clock::now();
    container.invalidate(rootProvider);
    container.settle();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    const auto chain = makeChain();
    state::Container container;
    const auto buildStart = std::chrono::steady_clock::now();
    // Built from the root up so that no single build recurses down the whole chain.
    for (int index = 0; index < kChainLength; ++index)
        container.read(chain[index]);
    int last = -1;
    const auto subscription
        = container.listen(chain.back(), [&last](auto &, int next) { last = next; });
    container.settle();
    const double buildMs
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - buildStart)
              .count();

    std::vector<double> changed;
    std::vector<double> unchanged;
    for (int run = 0; run < runs; ++run) {
        changed.push_back(settleAfterInvalidation(container, true));
        unchanged.push_back(settleAfterInvalidation(container, false));
    }
    if (last != rootSeed + kChainLength - 1) {
        std::fprintf(stderr, "the chain did not settle on the expected value\n");
        return 1;
    }
    std::printf("chain of %d providers, %d runs\n", kChainLength, runs);
    std::printf("build and first listen: %.2f ms\n", buildMs);
    std::printf("invalidate root, value changes (all rebuild): median %.2f ms\n", median(changed));
    std::printf(
        "invalidate root, value unchanged (all check): median %.2f ms\n", median(unchanged));
    return 0;
}
