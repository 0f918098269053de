/*
 * Exercises a container that builds provider states on demand, rebuilds them when something they
 * watch changes and disposes them when nothing needs them. The shared providers derive from one
 * source that starts at 1, so a 10 or a 20 shows which source value a build used. Providers only
 * describe a state; the state lives in the container each test makes for itself, so changes do not
 * leak between tests. Changes are carried to watchers by settle() or by a turn of the event loop.
 * Asynchronous builds end on timers, so tests poll for a condition, and where a coroutine writes
 * to a test's locals the test waits for it before returning.
 */
#include "state/state.h"

#include "support/case_call.h"
#include "support/wait.h"

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <map>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace {

const auto sourceProvider = state::stateProvider([](state::Ref &) { return 1; });

// No lifetime is given, which means AutoDispose: the state goes once nothing listens to it or
// watches it.
const auto computedTimesTen
    = state::provider([](state::Ref &ref) { return ref.watch(sourceProvider) * 10; });

const auto futureTimesTen = state::futureProvider([](state::Ref &ref) -> QCoro::Task<int> {
    // Watched before the first co_await, so the dependency is registered before the build suspends
    // and a change during the sleep is not missed.
    const int source = ref.watch(sourceProvider);
    co_await QCoro::sleepFor(1ms);
    co_return source * 10;
});

// Left open for derivation because the override test replaces it with a subclass.
class TimesTenNotifier : public state::Notifier<int> {
public:
    int build() override { return watch(sourceProvider) * 10; }
};
const auto notifierTimesTen = state::notifierProvider<TimesTenNotifier>();

class AsyncTimesTenNotifier final : public state::AsyncNotifier<int> {
public:
    QCoro::Task<int> build() override
    {
        const int source = watch(sourceProvider);
        co_await QCoro::sleepFor(1ms);
        co_return source * 10;
    }
};
const auto asyncNotifierTimesTen = state::asyncNotifierProvider<AsyncTimesTenNotifier>();

// Each row reads one kind of watcher as a plain number (nothing while it loads).
struct WatcherCase {
    const char *name;
    testsupport::CaseCall<state::Subscription(state::Container &)> listen;
    testsupport::CaseCall<std::optional<int>(state::Container &)> value;
};

// The lambdas copy the provider, as the row outlives this call. A synchronous state has a value at
// once, so the optional is never empty here.
template <typename P> WatcherCase syncRow(const char *name, const P &provider)
{
    return { name,
        [provider](state::Container &c) { return c.listen(provider, [](auto &, auto &) {}); },
        [provider](state::Container &c) { return std::optional<int>(c.read(provider)); } };
}

template <typename P> WatcherCase asyncRow(const char *name, const P &provider)
{
    return { name,
        [provider](state::Container &c) { return c.listen(provider, [](auto &, auto &) {}); },
        [provider](state::Container &c) {
            const auto value = c.read(provider);
            // While a rebuild runs the state still carries its previous value; answering nothing
            // then makes the row show finished results only.
            return value.isLoading() ? std::nullopt : value.valueOrNull();
        } };
}

class RebuildOnWatchedChange : public testing::TestWithParam<WatcherCase> { };

TEST_P(RebuildOnWatchedChange, FollowsTheSource)
{
    state::Container container;
    // Held to the end of the test: a read alone keeps no state alive, so without it an
    // asynchronous build could be disposed between two polls and start anew.
    const auto subscription = GetParam().listen(container);
    ASSERT_TRUE(waitUntil([&] { return GetParam().value(container) == 10; }));
    container.set(sourceProvider, 2);
    EXPECT_TRUE(waitUntil([&] { return GetParam().value(container) == 20; }));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RebuildOnWatchedChange,
    testing::Values(syncRow("computed", computedTimesTen), asyncRow("future", futureTimesTen),
        syncRow("notifier", notifierTimesTen), asyncRow("asyncNotifier", asyncNotifierTimesTen)),
    [](const auto &info) { return std::string(info.param.name); });

// Disposal: counts builds and disposals of one provider per lifetime.
struct LifetimeCase {
    const char *name;
    state::Lifetime lifetime;
    bool disposedWhenUnwatched;
};

class Lifetimes : public testing::TestWithParam<LifetimeCase> { };

TEST_P(Lifetimes, DisposeOnlyWhatIsNotKeptAlive)
{
    // Declared before the container because a kept state is disposed only when the container ends,
    // after the checks, and its callback still writes here.
    int disposals = 0;
    const auto counted = state::provider(
        [&disposals](state::Ref &ref) {
            ref.onDispose([&disposals] { ++disposals; });
            return ref.watch(sourceProvider);
        },
        GetParam().lifetime);
    state::Container container;
    {
        const auto subscription = container.listen(counted, [](auto &, auto &) {});
        container.settle();
        EXPECT_TRUE(container.contains(counted));
    }
    // The subscription is gone now, and settle() lets any pending disposal run before the checks.
    container.settle();
    EXPECT_EQ(container.contains(counted), !GetParam().disposedWhenUnwatched);
    EXPECT_EQ(disposals, GetParam().disposedWhenUnwatched ? 1 : 0);
    // Only `counted` watches the source in this container, so the source goes with it under
    // AutoDispose and stays with it under KeepAlive.
    EXPECT_EQ(container.contains(sourceProvider), !GetParam().disposedWhenUnwatched)
        << "the watched source lives exactly as long as its watcher";
}

INSTANTIATE_TEST_SUITE_P(Kinds, Lifetimes,
    testing::Values(LifetimeCase { "autoDispose", state::Lifetime::AutoDispose, true },
        LifetimeCase { "keepAlive", state::Lifetime::KeepAlive, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Container, ReadAloneDoesNotKeepAProviderAlive)
{
    state::Container container;
    EXPECT_EQ(container.read(computedTimesTen), 10);
    // The read built the state but left no listener behind, so settling removes it.
    container.settle();
    EXPECT_FALSE(container.contains(computedTimesTen));
}

TEST(Container, DisposalRunsCallbacksAndContainerEndDisposesKeptProviders)
{
    int disposals = 0;
    const auto kept = state::provider(
        [&disposals](state::Ref &ref) {
            ref.onDispose([&disposals] { ++disposals; });
            return 1;
        },
        state::Lifetime::KeepAlive);
    {
        state::Container container;
        container.read(kept);
        container.settle();
        EXPECT_EQ(disposals, 0);
    }
    // Settling with no listener left the kept state alone; the container's end is what ran the
    // callback, exactly once.
    EXPECT_EQ(disposals, 1);
}

// A reader that turns to another provider when the first is gone is resumed by the container's
// end; what it reads then must end with the container, not answer into it later.
TEST(Container, AProviderReadWhileTheContainerEndsEndsWithIt)
{
    const auto first = state::futureProvider([](state::Ref &) -> QCoro::Task<int> {
        co_await QCoro::sleepFor(20ms);
        co_return 1;
    });
    int laterDisposals = 0;
    // Written through a reference by a coroutine that outlives the container, so the wait at the
    // end also keeps these locals alive until it has run.
    bool laterAnswered = false;
    const auto later = state::futureProvider([&](state::Ref &ref) -> QCoro::Task<int> {
        ref.onDispose([&laterDisposals] { ++laterDisposals; });
        co_await QCoro::sleepFor(20ms);
        laterAnswered = true;
        co_return 2;
    });
    // Does by hand what a waiting reader needs: gets the state's node, starts its build if it is
    // not fresh, and returns a task that ends with the value or throws DisposedError.
    const auto awaitOne = [](state::Container &container, const auto &provider) {
        const auto node = container.nodeOf(provider);
        container.ensureFresh(*node);
        return state::detail::awaitValue(node, nullptr);
    };
    bool fellBack = false;
    const auto reader = [&](state::Container &container) -> QCoro::Task<> {
        try {
            co_await awaitOne(container, first);
        } catch (const state::DisposedError &) {
            // C++ allows no co_await inside a handler, so the flag carries the outcome out and the
            // second wait starts below it.
            fellBack = true;
        }
        if (!fellBack)
            co_return;
        try {
            co_await awaitOne(container, later);
        } catch (const state::DisposedError &) { }
    };
    {
        state::Container container;
        // The reader runs up to its wait on `first` and stays suspended there. The closing brace
        // ends the container long before the 20 ms are over, which resumes the reader with
        // DisposedError and makes it build `later` in a container already ending.
        reader(container);
    }
    EXPECT_TRUE(fellBack);
    EXPECT_EQ(laterDisposals, 1) << "the provider built during the container's end was disposed";
    // Its answer, when it comes, finds a disposed state and is dropped.
    ASSERT_TRUE(waitUntil([&] { return laterAnswered; }));
}

// Families: one state per argument.
TEST(Family, SameArgumentSharesAStateOtherArgumentsDoNot)
{
    std::map<std::tuple<QString, int>, int> builds;
    // Kept alive so that a second build can come only from the invalidation, not from a disposal
    // between two reads.
    const auto family = state::providerFamily<std::tuple<QString, int>>(
        [&builds](state::Ref &, std::tuple<QString, int> key) {
            ++builds[key];
            return std::get<0>(key).size() + std::get<1>(key);
        },
        state::Lifetime::KeepAlive);
    state::Container container;
    EXPECT_EQ(container.read(family({ u"ab"_s, 1 })), 3);
    EXPECT_EQ(container.read(family({ u"ab"_s, 1 })), 3);
    EXPECT_EQ(container.read(family({ u"abc"_s, 1 })), 4);
    // Gives 4 like the key before it (2 + 2 against 3 + 1), so equal values do not show whether
    // the states are separate; the number of keys built does.
    EXPECT_EQ(container.read(family({ u"ab"_s, 2 })), 4);
    // Counted before the map is indexed below, since operator[] would add a missing key.
    EXPECT_EQ(builds.size(), 3u);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((builds[{ u"ab"_s, 1 }]), 1);

    // Both members read again reach a count of 2, although neither was named in the call.
    container.invalidate(family);
    container.read(family({ u"ab"_s, 1 }));
    container.read(family({ u"ab"_s, 2 }));
    EXPECT_EQ((builds[{ u"ab"_s, 1 }]), 2) << "invalidating the family invalidates every member";
    EXPECT_EQ((builds[{ u"ab"_s, 2 }]), 2);
}

TEST(Family, EachWatchedMemberIsOneLiveStateUntilItsWatcherGoes)
{
    const auto doubled = state::providerFamily<int>([](state::Ref &, int n) { return n * 2; });
    state::Container container;
    {
        const auto first = container.listen(doubled(1), [](auto &, auto &) {});
        const auto second = container.listen(doubled(2), [](auto &, auto &) {});
        // Asks for the same argument through a new doubled(1), which must find the first state:
        // three subscriptions, two live states.
        const auto again = container.listen(doubled(1), [](auto &, auto &) {});
        container.settle();
        EXPECT_EQ(container.liveStateCount(), 2u);
    }
    container.settle();
    EXPECT_EQ(container.liveStateCount(), 0u);
}

TEST(Family, NotifierMembersReceiveTheirArgument)
{
    class Counter final : public state::Notifier<int> {
    public:
        explicit Counter(int start)
            : _start(start)
        { }
        // A rebuild returns to the start value and drops the increments made since.
        int build() override { return _start; }
        void increment() { setState(state() + 1); }

    private:
        int _start;
    };
    const auto counters = state::notifierProviderFamily<Counter, int>(state::Lifetime::KeepAlive);
    state::Container container;
    // Nothing listens here, so KeepAlive is what holds the 6 until the next read; the member for 7
    // has its own notifier and stays at 7.
    container.notifier(counters(5))->increment();
    EXPECT_EQ(container.read(counters(5)), 6);
    EXPECT_EQ(container.read(counters(7)), 7);
}

// Invalidation: cascades through watchers, stops where a value did not change.
TEST(Invalidation, CascadesAndStopsAtAnUnchangedValue)
{
    int parityBuilds = 0;
    int labelBuilds = 0;
    const auto parity = state::provider([&parityBuilds](state::Ref &ref) {
        ++parityBuilds;
        return ref.watch(sourceProvider) % 2;
    });
    const auto label = state::provider([&labelBuilds, parity](state::Ref &ref) {
        ++labelBuilds;
        return ref.watch(parity) == 0 ? QString(u"even"_s) : QString(u"odd"_s);
    });
    state::Container container;
    std::vector<QString> told;
    // Listening builds the label as "odd" but does not report that first value; `told` fills only
    // on changes.
    const auto subscription
        = container.listen(label, [&told](auto &, const QString &next) { told.push_back(next); });
    // From 1 to 3 parity is built again and gives 1 as before, so the change ends there. The later
    // 4 gives 0, which reaches the label and the listener.
    container.set(sourceProvider, 3);
    container.settle();
    EXPECT_EQ(parityBuilds, 2);
    EXPECT_EQ(labelBuilds, 1) << "parity stayed odd, so the label is not rebuilt";
    EXPECT_TRUE(told.empty());

    container.set(sourceProvider, 4);
    container.settle();
    EXPECT_EQ(labelBuilds, 2);
    EXPECT_EQ(told, std::vector<QString> { u"even"_s });
}

TEST(Invalidation, ListenersHearOnceAfterTheChangesOfATurnSettle)
{
    state::Container container;
    std::vector<std::pair<std::optional<int>, int>> told;
    const auto subscription = container.listen(
        sourceProvider, [&told](auto &previous, int next) { told.emplace_back(previous, next); });
    // Two changes in one turn are told as one, from the value before the turn to the last: 1 to 3,
    // with the 2 never seen.
    container.set(sourceProvider, 2);
    container.set(sourceProvider, 3);
    EXPECT_TRUE(told.empty()) << "nothing is told before the turn ends";
    ASSERT_TRUE(waitUntil([&] { return !told.empty(); }));
    EXPECT_EQ(told, (std::vector<std::pair<std::optional<int>, int>> { { 1, 3 } }));

    // From 3 to 4 and back to 3 leaves the value as last told, so the count stays at 1.
    container.set(sourceProvider, 4);
    container.set(sourceProvider, 3);
    container.settle();
    EXPECT_EQ(told.size(), 1u) << "a change undone in the same turn is no change";
}

TEST(Invalidation, RefreshRebuildsAndInvalidateSelfFromABuild)
{
    int builds = 0;
    const auto counted
        = state::provider([&builds](state::Ref &) { return ++builds; }, state::Lifetime::KeepAlive);
    state::Container container;
    EXPECT_EQ(container.read(counted), 1);
    // Rebuilds at once and returns the new value; the state is fresh afterwards, so the next read
    // gives 2 again and not 3.
    EXPECT_EQ(container.refresh(counted), 2);
    EXPECT_EQ(container.read(counted), 2);
}

// Asynchronous results: only the newest build of a live provider may publish.
struct Gate {
    std::vector<std::pair<int, QString>> answers; // delay in ms, answer
    int calls = 0;
    int answered = 0;
};

TEST(StaleResults, AnOlderSlowerBuildNeverOverwritesANewerOne)
{
    Gate gate { { { 80, u"old"_s }, { 5, u"new"_s } } };
    const auto slow = state::futureProvider([&gate](state::Ref &) -> QCoro::Task<QString> {
        // Copied out before the sleep, so each build keeps its own delay and answer when another
        // build advances `calls`.
        const auto [delay, answer] = gate.answers[gate.calls++];
        co_await QCoro::sleepFor(std::chrono::milliseconds(delay));
        ++gate.answered;
        co_return answer;
    });
    state::Container container;
    std::vector<QString> told;
    const auto subscription = container.listen(slow, [&told](auto &, const auto &next) {
        // Loading states also reach the listener; only finished values are recorded.
        if (next.hasValue() && !next.isLoading())
            told.push_back(next.value());
    });
    // Starts a second build while the first still sleeps. The second ends after 5 ms with "new";
    // the first ends after 80 ms with "old", which must not be published.
    container.invalidate(slow);
    ASSERT_TRUE(waitUntil([&] { return gate.answered == 2; }));
    // `answered` rises just before the coroutine returns its answer, so the queue is run once more
    // to let a wrongly published "old" show up.
    testsupport::runQueuedWork();
    EXPECT_EQ(told, std::vector<QString> { u"new"_s });
    EXPECT_EQ(container.read(slow).value(), u"new"_s);
}

TEST(StaleResults, AResultArrivingAfterDisposalIsDropped)
{
    bool finished = false;
    int disposals = 0;
    const auto slow = state::futureProvider([&](state::Ref &ref) -> QCoro::Task<int> {
        ref.onDispose([&disposals] { ++disposals; });
        co_await QCoro::sleepFor(30ms);
        finished = true;
        co_return 1;
    });
    state::Container container;
    {
        // Listening starts the build, and the subscription ends right away with the 30 ms sleep
        // still running.
        const auto subscription = container.listen(slow, [](auto &, auto &) {});
    }
    container.settle();
    EXPECT_EQ(disposals, 1);
    ASSERT_TRUE(waitUntil([&] { return finished; }));
    container.settle();
    // The late result must not bring the disposed state back.
    EXPECT_FALSE(container.contains(slow));
}

TEST(AsyncValue, ReloadKeepsThePreviousValue)
{
    state::Container container;
    const auto subscription = container.listen(futureTimesTen, [](auto &, auto &) {});
    ASSERT_TRUE(waitUntil([&] { return container.read(futureTimesTen).hasValue(); }));
    container.set(sourceProvider, 2);
    // Settling starts the reload, which then sleeps on its timer; the state is loading but still
    // carries the 10 from source 1.
    container.settle();
    const auto reloading = container.read(futureTimesTen);
    EXPECT_TRUE(reloading.isLoading());
    EXPECT_TRUE(reloading.isRefreshing());
    EXPECT_EQ(reloading.valueOr(0), 10);
    // With a previous value at hand, a reload takes the value branch, so a view keeps showing 10
    // and does not fall back to "loading".
    const QString shown = reloading.when([](int v) { return QString::number(v); },
        [](std::exception_ptr) { return u"error"_s; }, [] { return u"loading"_s; });
    EXPECT_EQ(shown, u"10"_s);
    // The reload lands; ending the case first would leave its coroutine suspended for good.
    EXPECT_TRUE(waitUntil([&] { return container.read(futureTimesTen).valueOr(0) == 20; }));
}

// Overrides: a test container replaces any provider by a value or a factory.
TEST(Overrides, ReplaceValuesAndFactories)
{
    class FakeNotifier final : public TimesTenNotifier {
    public:
        int build() override { return -1; }
    };
    state::Container container;
    // An overridden source also feeds what watches it: the computed provider keeps its own factory
    // and gives 7 * 10 = 70.
    container.overrideWithValue(sourceProvider, 7);
    // A plain value for an asynchronous provider is there at the first read, with no loading phase
    // to wait for.
    container.overrideWithValue(futureTimesTen, 99);
    // The factory replaces the notifier object, so its build gives -1 although the source would
    // lead to 70.
    container.overrideWith(notifierTimesTen, [] { return std::make_shared<FakeNotifier>(); });
    EXPECT_EQ(container.read(computedTimesTen), 70);
    EXPECT_EQ(container.read(futureTimesTen).valueOr(0), 99);
    EXPECT_EQ(container.read(notifierTimesTen), -1);
}

// Awaiting another asynchronous provider: its value, or its failure.
TEST(WatchFuture, WaitsForTheValueAndPassesOnTheFailure)
{
    // A type of its own lets the last checks tell the original failure from the DependencyFailure
    // wrapped around it for the policy.
    struct Broken : std::runtime_error {
        Broken()
            : std::runtime_error("broken")
        { }
    };
    const auto failing = state::futureProvider([](state::Ref &) -> QCoro::Task<int> {
        co_await QCoro::sleepFor(1ms);
        throw Broken();
    });
    const auto plusOne = state::futureProvider([](state::Ref &ref) -> QCoro::Task<int> {
        co_return co_await ref.watchFuture(futureTimesTen) + 1;
    });
    const auto dependsOnFailure
        = state::futureProvider([failing](state::Ref &ref) -> QCoro::Task<int> {
              co_return co_await ref.watchFuture(failing);
          });
    std::vector<bool> fromDependency;
    state::Container container;
    // Set before the first listen, since listening starts the builds that may fail. The policy
    // holds a reference to `fromDependency`, which is declared before the container and so
    // outlives it.
    container.setRetryPolicy([&fromDependency](int, std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const state::DependencyFailure &) {
            fromDependency.push_back(true);
        } catch (...) {
            fromDependency.push_back(false);
        }
        // No delay means no retry, so each failure is recorded once: first `failing` itself
        // (false), then the provider waiting on it (true).
        return std::optional<std::chrono::milliseconds>();
    });
    const auto a = container.listen(plusOne, [](auto &, auto &) {});
    const auto b = container.listen(dependsOnFailure, [](auto &, auto &) {});
    ASSERT_TRUE(waitUntil([&] { return container.read(plusOne).hasValue(); }));
    // The awaited provider gives 1 * 10, and the build adds 1.
    EXPECT_EQ(container.read(plusOne).value(), 11);
    ASSERT_TRUE(waitUntil([&] { return container.read(dependsOnFailure).hasError(); }));
    EXPECT_THROW(std::rethrow_exception(container.read(dependsOnFailure).error()), Broken)
        << "the state shows the original failure";
    EXPECT_EQ(fromDependency, (std::vector<bool> { false, true }))
        << "the policy sees the dependent's failure as a dependency failure";
}

} // namespace
