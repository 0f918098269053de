/*
 * Runs the offline sync service against a real preferences file and a made-up list of network
 * kinds, and judges it by the order of the statuses it publishes and by what is left on disk. A
 * test stores a queue, builds the service through the fixture, which starts recording at once, and
 * then causes a pass by request, timer, network change or a turn of the event loop. The recorder
 * runs inside the signal itself, so the list can be compared as soon as the causing call returns.
 * The container tests at the end get the service from its provider and look at the state derived
 * from it.
 */
#include "core/services/offline_sync_service.h"

#include "core/network/app_state_tracker.h"
#include "core/providers/connectivity_provider.h"
#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/offline_sync_service_provider.h"
#include "core/storage/preferences_source.h"

#include "src/core/services/sync_status_printer.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "prefs/preferences.h"
#include "support/case_call.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using plugins::ConnectionKind;

namespace {

const QString kQueueKey = u"pending_operations"_s;
// Written without milliseconds and without a retry count, so that a queue that was read and
// written back differs from what was stored.
constexpr auto kOneOperation
    = R"([{"id":"1","type":"note","data":{},"createdAt":"2024-01-02T03:04:05Z"}])";
// The same entry after one read and write: the time gains ".000" and the absent retry count
// becomes 0.
constexpr auto kOneOperationWritten
    = R"([{"id":"1","type":"note","data":{},"createdAt":"2024-01-02T03:04:05.000Z","retryCount":0}])";

// A machine whose network the test switches, a preferences store of its own, and a record of
// every status the services publish.
class OfflineSync : public testing::Test {
protected:
    OfflineSync()
    {
        connectivity.refresh(); // the starting state: later looks signal changes
    }
    void setForeground(bool inForeground)
    {
        if (inForeground)
            appState->markForeground();
        else
            appState->markBackground();
    }

    // The default interval is far longer than a test runs, so passes come only from what the test
    // does; tests of the timer ask for 10 ms.
    std::unique_ptr<OfflineSyncService> makeService(std::chrono::milliseconds interval = 5min)
    {
        auto service
            = std::make_unique<OfflineSyncService>(&connectivity, source, appState, interval);
        record(*service);
        return service;
    }
    // The service is also the context object, so the connection ends with it and the lambda cannot
    // be called for a service that is gone.
    void record(OfflineSyncService &service)
    {
        QObject::connect(&service, &OfflineSyncService::syncStatusChanged, &service,
            [this](SyncStatus status) { statuses.append(status); });
    }
    // The list has to change before the refresh, because the refresh asks the callback for it.
    // Tests count passes right after this call, so the service must react within it.
    void switchNetwork(QList<ConnectionKind> now)
    {
        kinds = std::move(now);
        connectivity.refresh();
    }
    // Reads the raw bytes instead of asking the store, so that even a rewrite of an equal value in
    // another form shows. A file that cannot be opened reads as empty, which lets "no file before,
    // no file after" compare equal.
    QByteArray storedBytes() const
    {
        QFile file(folder.filePath(u"preferences.ini"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Counts starts, not ends: a pass publishes Syncing first, whichever status it finishes with.
    qsizetype passes() const { return statuses.count(SyncStatus::Syncing); }
    // Lets the work queued so far run: a zero-delay timer, but no periodic pass.
    static void turnEventLoop() { testsupport::runQueuedWork(); }

    // Must stay the first member: the store below builds its path from it, and as members are
    // destroyed in reverse order the folder goes last.
    testsupport::TemporaryDataFolder folder;
    std::shared_ptr<prefs::Preferences> preferences
        = std::make_shared<prefs::Preferences>(folder.filePath(u"preferences.ini"_s));
    // Hands out the fixture's own store, so a value a test sets through `preferences` is what the
    // service reads, with no reopening in between.
    std::shared_ptr<PreferencesSource> source = std::make_shared<PreferencesSource>(
        [this]() -> prefs::Preferences & { return *preferences; });
    std::shared_ptr<AppStateTracker> appState = std::make_shared<AppStateTracker>();
    // Declared before `connectivity`, whose callback reads it, so the list exists before the first
    // look and outlives the last.
    QList<ConnectionKind> kinds { ConnectionKind::Wifi };
    plugins::Connectivity connectivity { [this] { return kinds; } };
    QList<SyncStatus> statuses;
};

struct PassCase {
    const char *name;
    // Fills the store before the service is built; left empty, nothing is stored at all.
    testsupport::CaseCall<void(prefs::Preferences &)> store;
    QList<SyncStatus> statuses;
    std::optional<QString> rewritten; // the queue written back; none: the store is untouched
};

class SyncPass : public OfflineSync, public testing::WithParamInterface<PassCase> { };

TEST_P(SyncPass, PublishesItsStatusesAndLeavesTheQueueAsAgreed)
{
    const PassCase &c = GetParam();
    if (c.store)
        c.store(*preferences);
    // Taken after the case has stored its queue, so that a difference at the end can only come
    // from the service.
    const QByteArray before = storedBytes();
    const auto service = makeService();

    service->manualSync();

    EXPECT_EQ(statuses, c.statuses);
    if (c.rewritten) {
        // A second store opened on the same file shows what reached the disk; the shared object
        // would also answer from memory.
        const prefs::Preferences reopened(folder.filePath(u"preferences.ini"_s));
        EXPECT_EQ(reopened.getString(kQueueKey), c.rewritten);
    } else {
        EXPECT_EQ(storedBytes(), before);
    }
}

// The returned function keeps the pointer, not the text, so the argument must outlive it; the
// string literals passed here do.
std::function<void(prefs::Preferences &)> storing(const char *text)
{
    return
        [text](prefs::Preferences &store) { store.setString(kQueueKey, QString::fromUtf8(text)); };
}

// Three kinds of ending: nothing to send gives Idle and no write; a readable operation for which
// no executor is registered gives Partial and is written back; content that cannot be read gives
// Error and leaves the store as it was, so a queue that fails to parse is not lost. A bad date in
// one entry is enough for Error.
INSTANTIATE_TEST_SUITE_P(Queue, SyncPass,
    testing::Values(
        PassCase { "noQueue", {}, { SyncStatus::Syncing, SyncStatus::Idle }, std::nullopt },
        PassCase {
            "emptyQueue", storing("[ ]"), { SyncStatus::Syncing, SyncStatus::Idle }, std::nullopt },
        PassCase { "operationsStayQueued", storing(kOneOperation),
            { SyncStatus::Syncing, SyncStatus::Partial }, QString::fromUtf8(kOneOperationWritten) },
        PassCase { "badDate", storing(R"([{"id":"1","type":"t","data":{},"createdAt":"soon"}])"),
            { SyncStatus::Syncing, SyncStatus::Error }, std::nullopt },
        PassCase {
            "notAList", storing("{}"), { SyncStatus::Syncing, SyncStatus::Error }, std::nullopt },
        PassCase { "storedAsNumber", [](prefs::Preferences &store) { store.setInt(kQueueKey, 3); },
            { SyncStatus::Syncing, SyncStatus::Error }, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OfflineSync, AQueueThatCannotBeWrittenBackEndsInError)
{
    preferences->setString(kQueueKey, QString::fromUtf8(kOneOperation));
    const auto service = makeService();
    // The store's file becomes a folder: the value is still known, but no write reaches disk.
    const QString file = folder.filePath(u"preferences.ini"_s);
    // Setting the value above has already created the file; were it not there, the removal would
    // fail and stop the test here.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file));

    service->manualSync();

    EXPECT_EQ(statuses, (QList<SyncStatus> { SyncStatus::Syncing, SyncStatus::Error }));
    service->manualSync(); // the running flag was cleared
    // A flag left set would swallow the second request, and the count would stay at 1.
    EXPECT_EQ(passes(), 2);
}

TEST_F(OfflineSync, CountsTheQueue)
{
    preferences->setString(kQueueKey, QString::fromUtf8(kOneOperation));
    EXPECT_EQ(makeService()->getPendingCount(), 1);
}

// Covers both forms of being offline, an explicit None and an empty list. The list changes without
// a refresh while the last one saw Wifi, so the service has to look at the network anew when
// asked.
TEST_F(OfflineSync, NoPassWhileOfflineEvenOnRequest)
{
    kinds = { ConnectionKind::None };
    makeService()->manualSync();
    kinds = {};
    makeService()->manualSync();
    EXPECT_TRUE(statuses.isEmpty());
}

// Asks for a pass from inside the Syncing signal, the earliest moment at which one is running.
// Without a guard set before that signal, the two would call each other without end.
TEST_F(OfflineSync, ARequestDuringAPassRunsNoSecondOne)
{
    const auto service = makeService();
    QObject::connect(service.get(), &OfflineSyncService::syncStatusChanged, service.get(),
        [&](SyncStatus status) {
            if (status == SyncStatus::Syncing)
                service->manualSync();
        });

    service->manualSync();

    EXPECT_EQ(statuses, (QList<SyncStatus> { SyncStatus::Syncing, SyncStatus::Idle }));
}

// Initializing only queues the first pass, so the list is still empty before the event loop turns.
// Being in the background holds back periodic passes but not this one.
TEST_F(OfflineSync, TheFirstPassRunsOnTheNextTurnAlsoInTheBackground)
{
    setForeground(false);
    const auto service = makeService();
    service->initialize();
    EXPECT_TRUE(statuses.isEmpty()); // whoever listens from this turn on sees it

    turnEventLoop();

    EXPECT_EQ(statuses, (QList<SyncStatus> { SyncStatus::Syncing, SyncStatus::Idle }));
}

TEST_F(OfflineSync, PeriodicPassesRunOnlyInTheForeground)
{
    const auto service = makeService(10ms);
    service->initialize();
    // The first of the three may be the one queued by initialize(), so at least two come from the
    // timer. Nothing marks the foreground here: a new tracker has to count as in the foreground.
    ASSERT_TRUE(testsupport::waitUntil([&] { return passes() >= 3; }, 2s));

    setForeground(false);
    const qsizetype before = passes();
    // No pass may run: a bounded wait of five periods.
    EXPECT_TRUE(testsupport::holdsFor([&] { return passes() == before; }, 50ms));
}

struct NetworkChangeCase {
    const char *name;
    QList<ConnectionKind> from;
    QList<ConnectionKind> to;
    // Where the application is at the moment of the change; the first pass has run before that.
    bool foreground;
    bool passes;
};

class NetworkChange : public OfflineSync, public testing::WithParamInterface<NetworkChangeCase> { };

TEST_P(NetworkChange, RunsAPassWhenOnlineInTheForeground)
{
    const NetworkChangeCase &c = GetParam();
    // Set before the service exists, so the starting network is not itself a change it could react
    // to.
    switchNetwork(c.from);
    const auto service = makeService();
    service->initialize();
    turnEventLoop();
    // Drops the statuses of the first pass, which leaves only what the switch below causes.
    statuses.clear();
    setForeground(c.foreground);

    switchNetwork(c.to);

    EXPECT_EQ(passes(), c.passes ? 1 : 0);
}

// A switch from one network to another counts as a reason to sync even with no offline time
// between. In "firstKindCounts" the list is None, then Wifi: the first entry decides, so it is
// treated as offline and no pass runs.
INSTANTIATE_TEST_SUITE_P(Kinds, NetworkChange,
    testing::Values(NetworkChangeCase { "backOnline", { ConnectionKind::None },
                        { ConnectionKind::Wifi }, true, true },
        NetworkChangeCase { "backOnlineInBackground", { ConnectionKind::None },
            { ConnectionKind::Ethernet }, false, false },
        NetworkChangeCase {
            "anotherNetwork", { ConnectionKind::Wifi }, { ConnectionKind::Ethernet }, true, true },
        NetworkChangeCase { "firstKindCounts", { ConnectionKind::Wifi },
            { ConnectionKind::None, ConnectionKind::Wifi }, true, false },
        NetworkChangeCase {
            "wentOffline", { ConnectionKind::Wifi }, { ConnectionKind::None }, true, false },
        NetworkChangeCase { "noConnections", { ConnectionKind::Wifi }, {}, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OfflineSync, NothingRunsOrIsPublishedAfterDisposal)
{
    const auto service = makeService(10ms);
    service->initialize();
    // Disposed before the event loop has turned, so the queued first pass has to be cancelled
    // along with the 10 ms timer and the network listener.
    service->dispose();

    // Off and on again, because only the return to Wifi would start a pass in a service that still
    // listens.
    switchNetwork({ ConnectionKind::None });
    switchNetwork({ ConnectionKind::Wifi });

    // Nothing may run: a bounded wait of five periods.
    EXPECT_TRUE(testsupport::holdsFor([&] { return statuses.isEmpty(); }, 50ms));
}

TEST_F(OfflineSync, ARequestWithoutAConnectivityServiceFails)
{
    // A null connectivity is accepted when the service is built; its absence shows only when a
    // pass is asked for, as an exception to the caller.
    OfflineSyncService service(nullptr, source, appState);
    EXPECT_THROW(service.manualSync(), plugins::Unavailable);
}

// The service as the container holds it.
class OfflineSyncInContainer : public OfflineSync {
protected:
    OfflineSyncInContainer()
    {
        // The registry and the overrides must be complete before the first read, since the
        // providers build the service from them.
        registry.add(QString::fromLatin1(plugins::names::kConnectivity), &connectivity);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        container.overrideWithValue(preferencesSourceProvider, source);
        container.overrideWithValue(appStateTrackerProvider, appState);
    }

    // Declared before the container, so the container is destroyed first and never holds a pointer
    // to a registry that is gone.
    plugins::Registry registry;
    state::Container container;
};

// The same change starts nothing in the case "backOnlineInBackground", where the service stands
// alone, so this pass depends on how the container wires it.
TEST_F(OfflineSyncInContainer, ReturningOnlineRunsAPassEvenInTheBackground)
{
    const auto service = container.read(offlineSyncServiceProvider);
    record(*service);
    turnEventLoop();
    setForeground(false);
    statuses.clear();

    // Each switch is settled before the next, so that the offline state is taken in by the
    // container; otherwise it could see Wifi before and after and no change at all.
    switchNetwork({ ConnectionKind::None });
    container.settle();
    switchNetwork({ ConnectionKind::Wifi });
    container.settle();

    EXPECT_EQ(statuses, (QList<SyncStatus> { SyncStatus::Syncing, SyncStatus::Idle }));
}

TEST_F(OfflineSyncInContainer, StatusAndCountBecomeState)
{
    preferences->setString(kQueueKey, QString::fromUtf8(kOneOperation));
    const auto status = container.listen(syncStatusProvider, [](const auto &, const auto &) {});
    const auto count
        = container.listen(pendingOperationsCountProvider, [](const auto &, const auto &) {});
    // Checked before the event loop turns: the first pass is still queued, so there is no status
    // to hold yet.
    EXPECT_TRUE(container.read(syncStatusProvider).isLoading());

    ASSERT_TRUE(testsupport::waitUntil([&] {
        return container.read(syncStatusProvider).hasValue()
            && container.read(pendingOperationsCountProvider).hasValue();
    }));
    // With no executor for "note" the operation stays queued, hence Partial here and a count of 1
    // below.
    EXPECT_EQ(container.read(syncStatusProvider).value(), SyncStatus::Partial);
    EXPECT_EQ(container.read(pendingOperationsCountProvider).value(), 1);
}

} // namespace

namespace {

// The count the container holds, once it is known.
std::optional<qsizetype> heldCount(state::Container &container)
{
    const auto count = container.read(pendingOperationsCountProvider);
    // An answer that carries an error counts as unknown even if it still has a value, so a stale
    // count cannot satisfy a comparison.
    return count.hasValue() && !count.hasError() ? std::optional(count.value()) : std::nullopt;
}

} // namespace

// The banner's count: each step queued adds one and each one sent takes one away, while the
// same service lives.
TEST_F(OfflineSyncInContainer, TheCountFollowsTheQueue)
{
    // Offline from the start, so nothing can be sent while the count climbs.
    kinds = { ConnectionKind::None };
    const auto count
        = container.listen(pendingOperationsCountProvider, [](const auto &, const auto &) {});
    const auto service = container.read(offlineSyncServiceProvider);
    EXPECT_EQ(heldCount(container), 0);
    for (int made = 1; made <= 5; ++made) {
        // The count is compared right after each call, with no turn of the event loop, so queueing
        // has to update the held count before it returns.
        service->enqueue({ .id = QString::number(made),
            .type = u"note"_s,
            .data = OpaqueJson(nlohmann::ordered_json::object()),
            .createdAt = DateTime::fromQDateTime(QDateTime::currentDateTimeUtc()) });
        EXPECT_EQ(heldCount(container), made);
    }
    // Registered before the network returns, since operations without an executor stay queued. A
    // default outcome counts as sent.
    service->registerExecutor(u"note"_s,
        [](PendingOperation) -> QCoro::Task<OperationOutcome> { co_return OperationOutcome {}; });
    switchNetwork({ ConnectionKind::Wifi });
    // The executor is a coroutine and the sending may go on over later turns, so the fall from 5
    // to 0 is waited for.
    EXPECT_TRUE(testsupport::waitUntil([&] { return heldCount(container) == 0; }));
}
