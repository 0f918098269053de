/*
 * Runs AsyncNotifier subclasses inside a real container and checks what a reader of their provider
 * sees while a method is suspended. The backend is reached through the global remote pointer,
 * which the fixture aims at its own FakeRemote for the length of one test, so providers that use
 * it must not be built outside a test. The rename tests listen and wait for a first value before
 * they call the method, since a rename starts from the list already shown.
 */
#include "state/state.h"

#include "support/wait.h"

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace {

struct Refused : std::runtime_error {
    Refused()
        : std::runtime_error("refused")
    { }
};

// A remote list the notifier loads and writes to; answers after a short wait.
struct FakeRemote {
    QStringList names { u"Oak"_s, u"Pine"_s };
    bool refuse = false;
    int loads = 0;
};

FakeRemote *remote = nullptr;

class NamesNotifier final : public state::AsyncNotifier<QStringList> {
public:
    QCoro::Task<QStringList> build() override
    {
        ++remote->loads;
        co_await QCoro::sleepFor(1ms);
        co_return remote->names;
    }

    // Optimistic rename: shows the new list at once, puts the old one back when refused.
    QCoro::Task<bool> rename(int index, QString name)
    {
        // With no value loaded yet this is an empty list, for which no index is valid, so callers
        // wait for the first load.
        const QStringList before = valueOr({});
        QStringList after = before;
        // Writing through the index detaches this copy, so the list kept for the undo stays as it
        // was.
        after[index] = name;
        setData(after);
        co_await QCoro::sleepFor(5ms);
        if (remote->refuse) {
            // The provider may have been disposed during the wait, so the old list goes back only
            // while the notifier is still mounted.
            if (mounted())
                setData(before);
            co_return false;
        }
        remote->names = after;
        // False has two causes: the remote refused, or it took the list but the notifier was
        // unmounted meanwhile.
        co_return mounted();
    }
};

const auto namesProvider = state::asyncNotifierProvider<NamesNotifier>();

const auto countProvider = state::futureProvider([](state::Ref &) -> QCoro::Task<int> {
    // The wait leaves the provider loading with no listener, long enough for a disposal to hit it
    // if the awaiting method did not hold it.
    co_await QCoro::sleepFor(20ms);
    co_return int(remote->names.size());
});

// Reads a provider nobody watches from inside a method, as writes that need a lookup do.
class CountingNotifier final : public state::AsyncNotifier<int> {
public:
    QCoro::Task<int> build() override { co_return 0; }
    QCoro::Task<int> count() { co_return co_await readFuture(countProvider); }
};

const auto countingProvider
    = state::asyncNotifierProvider<CountingNotifier>(state::Lifetime::KeepAlive);

class NotifierTest : public testing::Test {
protected:
    void SetUp() override { remote = &_remote; }
    void TearDown() override { remote = nullptr; }

    FakeRemote _remote;
    state::Container _container;
};

TEST_F(NotifierTest, OptimisticChangeShowsAtOnceAndIsUndoneWhenRefused)
{
    const auto subscription = _container.listen(namesProvider, [](auto &, auto &) {});
    ASSERT_TRUE(waitUntil([&] { return _container.read(namesProvider).hasValue(); }));
    _remote.refuse = true;
    // A QCoro task runs at once up to its first suspension, so the new list is already set when
    // the call returns.
    auto renaming = _container.notifier(namesProvider)->rename(0, u"Ash"_s);
    EXPECT_EQ(_container.read(namesProvider).value(), (QStringList { u"Ash"_s, u"Pine"_s }));
    EXPECT_FALSE(awaitTask(std::move(renaming)));
    EXPECT_EQ(_container.read(namesProvider).value(), (QStringList { u"Oak"_s, u"Pine"_s }));
}

TEST_F(NotifierTest, AMethodOutlivingItsProviderSeesItUnmountedAndChangesNothing)
{
    auto subscription = _container.listen(namesProvider, [](auto &, auto &) {});
    ASSERT_TRUE(waitUntil([&] { return _container.read(namesProvider).hasValue(); }));
    const auto notifier = _container.notifier(namesProvider);
    auto renaming = notifier->rename(1, u"Elm"_s);
    // Ends the only subscription while the rename still sleeps; the handle taken above keeps the
    // object itself alive.
    subscription.cancel();
    _container.settle();
    EXPECT_FALSE(_container.contains(namesProvider));
    EXPECT_FALSE(notifier->mounted());
    EXPECT_FALSE(awaitTask(std::move(renaming))) << "the method finished on a live object";
}

TEST_F(NotifierTest, InvalidationRunsBuildAgainOnTheSameNotifier)
{
    const auto subscription = _container.listen(namesProvider, [](auto &, auto &) {});
    ASSERT_TRUE(waitUntil([&] { return _container.read(namesProvider).hasValue(); }));
    const auto first = _container.notifier(namesProvider);
    _remote.names = { u"Birch"_s };
    _container.invalidate(namesProvider);
    ASSERT_TRUE(waitUntil(
        [&] { return _container.read(namesProvider).valueOr({}) == QStringList { u"Birch"_s }; }));
    EXPECT_EQ(_container.notifier(namesProvider), first);
    // One load for the first build and one for the invalidation.
    EXPECT_EQ(_remote.loads, 2);
}

TEST_F(NotifierTest, AnUnwatchedProviderStaysAliveWhileAMethodAwaitsIt)
{
    EXPECT_EQ(awaitTask(_container.notifier(countingProvider)->count()), 2);
    _container.settle();
    EXPECT_FALSE(_container.contains(countProvider)) << "and is disposed once the wait is over";
}

} // namespace
