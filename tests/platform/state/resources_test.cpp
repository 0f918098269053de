/*
 * Checks that a notice of changed resources rebuilds the watched holders that declared one of
 * them, leaves unwatched kept ones stale until read, and that readersSettled waits for the
 * reloads. The asynchronous holders declare their resources and log their name before they first
 * suspend, then return how often that name stands in the log. A value of 2 thus proves that a
 * second build ran and that its result arrived. The log lives in a provider, so each container
 * starts with an empty one.
 */
#include "state/readers.h"
#include "state/state.h"

#include "support/wait.h"

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::holdsFor;
using testsupport::waitUntil;

namespace {

// Every build writes its holder's name here, so a test counts requests a holder would send.
const auto buildLogProvider = state::provider(
    [](state::Ref &) { return std::make_shared<QStringList>(); }, state::Lifetime::KeepAlive);

// Name and resources are taken by value because a coroutine outlives the temporaries its caller
// passes. The ref stays a reference and is used only before the wait.
QCoro::Task<int> logged(state::Ref &ref, QString name, QStringList resources)
{
    ref.reads(resources);
    // Read and not watched, so the log is no dependency of the holder; the shared pointer keeps
    // the list alive through the wait.
    const auto log = ref.read(buildLogProvider);
    log->append(name);
    co_await QCoro::sleepFor(1ms);
    // Gives 1 after the first build and 2 after a rebuild.
    co_return int(log->count(name));
}

const auto projectsReader = state::futureProvider(
    [](state::Ref &ref) { return logged(ref, u"projects"_s, { u"projects"_s }); });

// Depends on the same resource as the reader above but logs under its own name, so the builds of
// the two can be told apart.
const auto keptProjectsReader = state::futureProvider(
    [](state::Ref &ref) { return logged(ref, u"kept projects"_s, { u"projects"_s }); },
    state::Lifetime::KeepAlive);

// Members differ in log name only: id 7 logs "project 7", yet a change to "projects" concerns it
// like any other member.
const auto projectReader = state::futureProviderFamily<int>([](state::Ref &ref, int id) {
    return logged(ref, u"project %1"_s.arg(id), { u"projects"_s });
});

const auto clientsReader = state::futureProvider(
    [](state::Ref &ref) { return logged(ref, u"clients"_s, { u"clients"_s }); });

// Watches the projects reader without declaring anything itself.
const auto projectsCount = state::futureProvider([](state::Ref &ref) -> QCoro::Task<int> {
    co_return co_await ref.watchFuture(projectsReader);
});

class QuotesNotifier final : public state::AsyncNotifier<int> {
public:
    QCoro::Task<int> build() override
    {
        // One match is enough: the table test announces "projects" but not "quotes", and this
        // holder must still rebuild.
        reads({ u"quotes"_s, u"projects"_s });
        const auto log = read(buildLogProvider);
        log->append(u"quotes"_s);
        co_await QCoro::sleepFor(1ms);
        co_return int(log->count(u"quotes"_s));
    }
};
const auto quotesNotifier = state::asyncNotifierProvider<QuotesNotifier>();

// A list that writes through itself, as the record lists do: the write's notice comes on the
// next turn, and the caller of the write expects the list to show it.
class ClientsNotifier final : public state::AsyncNotifier<int> {
public:
    QCoro::Task<int> build() override
    {
        reads({ u"clients"_s });
        const auto log = read(buildLogProvider);
        log->append(u"clients list"_s);
        co_await QCoro::sleepFor(1ms);
        co_return int(log->count(u"clients list"_s));
    }

    QCoro::Task<> create(state::Container &container)
    {
        // Queued, so the notice has not been delivered when the wait below begins. The lambda
        // holds the container by reference, which must therefore outlive the queued call.
        QMetaObject::invokeMethod(
            &container.context(), [&container] { container.resourcesChanged({ u"clients"_s }); },
            Qt::QueuedConnection);
        // Covers this list itself, which declares "clients", so its own value is up to date when
        // the method returns.
        co_await readersSettled(u"clients"_s);
    }
};
const auto clientsNotifier
    = state::asyncNotifierProvider<ClientsNotifier>(state::Lifetime::KeepAlive);

using Listening = std::function<std::optional<state::Subscription>(state::Container &)>;
using Reading = std::function<bool(state::Container &)>; // true once a value is there

template <typename P> Listening listening(const P &provider)
{
    // Copies the provider, since projectReader(7) in the table is a temporary that is gone when
    // the function runs.
    return [provider](state::Container &c) {
        return std::optional(c.listen(provider, [](auto &, auto &) {}));
    };
}
template <typename P> Reading reading(const P &provider)
{
    return [provider](state::Container &c) { return c.read(provider).hasValue(); };
}
const Listening kNobody = [](state::Container &) { return std::nullopt; };

// A row describes one holder and how many builds its name has in the log at two moments. For
// "unwatchedKeepAlive" the change leaves the count at 1 and the next read raises it to 2.
struct ResourceCase {
    const char *name;
    QString logged; // the holder's name in the build log
    Listening listen; // how the holder is watched, if at all
    Reading read; // reads the holder (building it when stale)
    int buildsAtOnce; // builds after the change, before anybody reads it again
    int buildsAfterARead; // builds once it is read again
};

class ResourceChanges : public testing::TestWithParam<ResourceCase> { };

TEST_P(ResourceChanges, RefreshWhatIsWatchedAndOnlyMarkTheRestStale)
{
    const ResourceCase &row = GetParam();
    state::Container container;
    const auto log = container.read(buildLogProvider);
    const auto subscription = row.listen(container);
    // Polling by reading also starts the first build of a holder nobody listens to. The count
    // checked next shows that the repeated reads built it only once.
    ASSERT_TRUE(waitUntil([&] { return row.read(container); }));
    ASSERT_EQ(log->count(row.logged), 1);

    // Names a resource that no holder here declares next to one that several do, so a notice has
    // to match by any of its names.
    container.resourcesChanged({ u"invoices"_s, u"projects"_s });
    // A rise can be waited for, but an unchanged count proves something only if it holds for a
    // while, as a rebuild might come late.
    if (row.buildsAtOnce > 1)
        EXPECT_TRUE(waitUntil([&] { return log->count(row.logged) == row.buildsAtOnce; }));
    else
        EXPECT_TRUE(holdsFor([&] { return log->count(row.logged) == row.buildsAtOnce; }, 30ms));

    // The name is logged before the build first suspends, so a settle is enough here and the new
    // value need not be awaited.
    row.read(container);
    container.settle();
    EXPECT_EQ(log->count(row.logged), row.buildsAfterARead);
}

INSTANTIATE_TEST_SUITE_P(Holders, ResourceChanges,
    testing::Values(ResourceCase { "watched", u"projects"_s, listening(projectsReader),
                        reading(projectsReader), 2, 2 },
        ResourceCase { "watchedThroughADependent", u"projects"_s, listening(projectsCount),
            reading(projectsCount), 2, 2 },
        ResourceCase { "notifierReadingTwoResources", u"quotes"_s, listening(quotesNotifier),
            reading(quotesNotifier), 2, 2 },
        ResourceCase { "familyMember", u"project 7"_s, listening(projectReader(7)),
            reading(projectReader(7)), 2, 2 },
        ResourceCase {
            "unwatchedKeepAlive", u"kept projects"_s, kNobody, reading(keptProjectsReader), 1, 2 },
        ResourceCase { "unrelatedResource", u"clients"_s, listening(clientsReader),
            reading(clientsReader), 1, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ResourceChanges, AnUnwatchedAutoDisposeReaderIsGoneAndBuildsAfreshWhenRead)
{
    state::Container container;
    const auto log = container.read(buildLogProvider);
    // With no listener the reader is dropped by the settle, though its one build is already
    // logged.
    container.read(projectsReader);
    container.settle();
    ASSERT_FALSE(container.contains(projectsReader));
    // There is nothing left to refresh, and a notice must not bring the reader back, so the count
    // stays at 1.
    container.resourcesChanged({ u"projects"_s });
    container.settle();
    EXPECT_EQ(log->count(u"projects"_s), 1);
}

TEST(ResourceChanges, ARebuildDeclaresAfreshSoADroppedResourceNoLongerCounts)
{
    const auto switching = state::stateProvider([](state::Ref &) { return true; });
    // Declares "projects" only while the switch is on. The first build does so; the one caused by
    // turning the switch off does not, and the earlier declaration must not carry over.
    const auto reader = state::provider([switching](state::Ref &ref) {
        if (ref.watch(switching))
            ref.reads({ u"projects"_s });
        ref.read(buildLogProvider)->append(u"reader"_s);
        return 0;
    });
    state::Container container;
    const auto log = container.read(buildLogProvider);
    const auto subscription = container.listen(reader, [](auto &, auto &) {});
    container.set(switching, false);
    container.settle();
    ASSERT_EQ(log->count(u"reader"_s), 2);
    container.resourcesChanged({ u"projects"_s });
    container.settle();
    EXPECT_EQ(log->count(u"reader"_s), 2);
}

TEST(ReadersSettled, WaitsForTheWatchedReadersOfANoticeThatIsStillQueued)
{
    state::Container container;
    const auto log = container.read(buildLogProvider);
    const auto watched = container.listen(projectsReader, [](auto &, auto &) {});
    // Builds it once without watching it, so that the notice has an unwatched reader to pass over.
    container.read(keptProjectsReader);
    ASSERT_TRUE(waitUntil([&] { return container.read(projectsReader).hasValue(); }));

    // As after a write: the caller goes on at once, its change notice comes on the next turn.
    QMetaObject::invokeMethod(
        &container.context(), [&] { container.resourcesChanged({ u"projects"_s }); },
        Qt::QueuedConnection);
    // Starts while the reader still shows 1 and is not even loading, so the wait must not take
    // that state for settled.
    awaitTask(state::readersSettled(container, { u"projects"_s }));

    const auto projects = container.read(projectsReader);
    EXPECT_FALSE(projects.isLoading());
    EXPECT_EQ(projects.valueOr(0), 2) << "the value of the reload, not the one before the write";
    EXPECT_EQ(log->count(u"kept projects"_s), 1) << "nobody watches it: nothing is fetched";
}

TEST(ReadersSettled, ANotifiersOwnWriteShowsInItWatchedOrNot)
{
    // Each pass has its own container and so its own log, which is why both expect 2.
    for (const bool watchedList : { true, false }) {
        SCOPED_TRACE(watchedList ? "watched" : "nobody watches it");
        state::Container container;
        // Declared outside the branch so the subscription lasts until the end of the pass.
        std::optional<state::Subscription> watching;
        if (watchedList)
            watching = container.listen(clientsNotifier, [](auto &, auto &) {});
        ASSERT_TRUE(waitUntil([&] { return container.read(clientsNotifier).hasValue(); }));

        awaitTask(container.notifier(clientsNotifier)->create(container));
        const auto list = container.read(clientsNotifier);
        EXPECT_FALSE(list.isLoading());
        EXPECT_EQ(list.valueOr(0), 2);
    }
}

TEST(ReadersSettled, AFailedReloadEndsTheWait)
{
    const auto failing = state::futureProvider([](state::Ref &ref) -> QCoro::Task<int> {
        ref.reads({ u"projects"_s });
        const auto log = ref.read(buildLogProvider);
        log->append(u"failing"_s);
        co_await QCoro::sleepFor(1ms);
        // The first build succeeds so that the test starts from a value; only the reload fails.
        if (log->count(u"failing"_s) > 1)
            throw std::runtime_error("offline");
        co_return 1;
    });
    state::Container container;
    const auto watched = container.listen(failing, [](auto &, auto &) {});
    ASSERT_TRUE(waitUntil([&] { return container.read(failing).hasValue(); }));
    container.resourcesChanged({ u"projects"_s });
    // The failure belongs to the provider's state: the wait ends normally and the error is read
    // from the provider afterwards.
    awaitTask(state::readersSettled(container, { u"projects"_s }));
    EXPECT_TRUE(container.read(failing).hasError());
}

} // namespace
