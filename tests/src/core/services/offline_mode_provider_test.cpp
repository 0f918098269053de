/*
 * Checks how one offline state is put together from backend reachability, the network, the stored
 * operation queue and the last sync time. The fixture overrides the container's providers with
 * real stores and with connectivity and reachability objects that tests switch. A test prepares
 * these sources, calls settled() to create the state and let its first pass finish, then compares
 * fields. Later changes are signalled on those objects and followed by container.settle() before
 * the state is read again.
 */
#include "core/services/offline_mode_provider.h"

#include "core/network/backend_reachability.h"
#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/offline_sync_service_provider.h"
#include "core/storage/preferences_source.h"

#include "src/core/services/sync_status_printer.h"

#include "box/box_store.h"
#include "plugins/names.h"
#include "plugins/registry.h"
#include "prefs/preferences.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;
using plugins::ConnectionKind;

namespace {

// Two well-formed entries with distinct ids, so a case that stores them expects a count of 2.
constexpr auto kTwoOperations
    = R"([{"id":"1","type":"t","data":{},"createdAt":"2024-01-02T03:04:05Z"},)"
      R"({"id":"2","type":"t","data":{},"createdAt":"2024-01-02T03:04:06Z"}])";

struct ModeCase {
    const char *name;
    const char *queue; // null: none stored
    std::optional<nlohmann::ordered_json> lastSync;
    // False makes the box store opener throw, so a stored last sync cannot be read.
    bool storeOpens;
    QList<ConnectionKind> kinds;
    // What the latest request found: none, no server while the network carried it, no network.
    enum class Backend { answers, silent, unreached } backend = Backend::answers;
    // Fields a case leaves out keep the defaults of OfflineModeState, so {} expects the untouched
    // state.
    OfflineModeState expected;
};

// The offline state over a real preferences store and box store, with a network and a backend
// the test switches.
class OfflineModeFixture : public testing::Test {
protected:
    // The callbacks read preferences and storeOpens when called, not here, so a test can still
    // change them between construction and settled().
    OfflineModeFixture()
    {
        connectivity.refresh(); // the starting state: later looks signal changes
        registry.add(QString::fromLatin1(plugins::names::kConnectivity), &connectivity);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        container.overrideWithValue(backendReachabilityProvider, backend);
        container.overrideWithValue(preferencesSourceProvider,
            std::make_shared<PreferencesSource>(
                [this]() -> prefs::Preferences & { return *preferences; }));
        container.overrideWithValue(boxStoreOpenerProvider, BoxStoreOpener([this] {
            if (!storeOpens)
                throw box::BoxError("cannot open boxes.sqlite: disk I/O error");
            return store;
        }));
    }
    // Reading the provider creates the state; the wait ends once the operation count is loaded,
    // and the queued work and settle() then bring in the remaining changes before the final read.
    // A read without these steps could return a state still being filled.
    OfflineModeState settled()
    {
        // The first pass runs on the turn after the state's creation; its statuses follow.
        container.read(offlineModeProvider);
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return !container.read(pendingOperationsCountProvider).isLoading(); }));
        testsupport::runQueuedWork();
        container.settle();
        return container.read(offlineModeProvider);
    }

    testsupport::TemporaryDataFolder folder;
    std::shared_ptr<prefs::Preferences> preferences
        = std::make_shared<prefs::Preferences>(folder.filePath(u"preferences.ini"_s));
    // Opened by the fixture itself, so a test can write the last sync even when storeOpens makes
    // the opener throw.
    std::shared_ptr<box::BoxStore> store = std::make_shared<box::BoxStore>(folder.path());
    bool storeOpens = true;
    QList<ConnectionKind> kinds { ConnectionKind::Wifi };
    plugins::Connectivity connectivity { [this] { return kinds; } };
    plugins::Registry registry;
    std::shared_ptr<BackendReachability> backend = std::make_shared<BackendReachability>(QString());
    // Declared last so that it is destroyed first: it refers to registry, which in turn points to
    // connectivity.
    state::Container container;
};

class OfflineMode : public OfflineModeFixture, public testing::WithParamInterface<ModeCase> { };

TEST_P(OfflineMode, GathersNetworkQueueStatusAndLastSync)
{
    const ModeCase &c = GetParam();
    if (c.queue)
        preferences->setString(u"pending_operations"_s, QString::fromUtf8(c.queue));
    if (c.lastSync)
        store->box(u"cache_metadata"_s).put(u"lastSync"_s, *c.lastSync);
    storeOpens = c.storeOpens;
    kinds = c.kinds;
    // missed(true) reports that the network carried the request but no server answered,
    // missed(false) that there was no network; for answers nothing is reported, which leaves the
    // state online.
    if (c.backend != ModeCase::Backend::answers)
        backend->missed(c.backend == ModeCase::Backend::silent);

    const OfflineModeState state = settled();

    EXPECT_EQ(state.isOnline, c.expected.isOnline);
    EXPECT_EQ(state.serverSilent, c.expected.serverSilent);
    EXPECT_EQ(state.pendingOperations, c.expected.pendingOperations);
    EXPECT_EQ(state.syncStatus, c.expected.syncStatus);
    EXPECT_EQ(state.lastSyncTime, c.expected.lastSyncTime);
}

// backendUnreached and serverSilent are both offline, but only the second sets the serverSilent
// flag. In storeFails a last sync is stored, yet the failed opener costs just that time and the
// state stays at its defaults. In unreadableQueue the text [{ is not valid JSON, which shows as
// the Error status.
INSTANTIATE_TEST_SUITE_P(Sources, OfflineMode,
    testing::Values(ModeCase { "queuedAndSynced", kTwoOperations, "2026-01-02T03:04:05.000Z", true,
                        { ConnectionKind::Wifi }, ModeCase::Backend::answers,
                        { .pendingOperations = 2,
                            .syncStatus = SyncStatus::Partial,
                            .lastSyncTime = DateTime::parse(u"2026-01-02T03:04:05.000Z"_s) } },
        ModeCase { "noLastSync", nullptr, std::nullopt, true, { ConnectionKind::Wifi },
            ModeCase::Backend::answers, {} },
        ModeCase { "storeFails", nullptr, "2026-01-02T03:04:05.000Z", false,
            { ConnectionKind::Wifi }, ModeCase::Backend::answers, {} },
        ModeCase { "unreadableQueue", "[{", std::nullopt, true, { ConnectionKind::Wifi },
            ModeCase::Backend::answers, { .syncStatus = SyncStatus::Error } },
        ModeCase { "backendUnreached", kTwoOperations, std::nullopt, true, { ConnectionKind::Wifi },
            ModeCase::Backend::unreached,
            { .isOnline = false, .pendingOperations = 2, .syncStatus = SyncStatus::Partial } },
        ModeCase { "serverSilent", nullptr, std::nullopt, true, { ConnectionKind::Wifi },
            ModeCase::Backend::silent, { .isOnline = false, .serverSilent = true } },
        // A backend on this machine answers with no network interface up.
        ModeCase { "noNetworkButTheBackendAnswers", nullptr, std::nullopt, true,
            { ConnectionKind::None }, ModeCase::Backend::answers, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OfflineModeState, CopyKeepsWhatIsNotGiven)
{
    const OfflineModeState before { .isOnline = false,
        .pendingOperations = 3,
        .syncStatus = SyncStatus::Partial,
        .lastSyncTime = DateTime::parse(u"2026-01-02T03:04:05Z"_s) };
    OfflineModeState expected = before;
    expected.syncStatus = SyncStatus::Idle;

    // Only syncStatus is named, so isOnline false, the count of 3 and the time must come through
    // from before.
    EXPECT_EQ(before.copyWith({ .syncStatus = SyncStatus::Idle }), expected);
}

using OfflineModeChanges = OfflineModeFixture;

TEST_F(OfflineModeChanges, FollowTheBackendNotTheInterfaces)
{
    ASSERT_TRUE(settled().isOnline);
    backend->missed(true);
    container.settle();
    EXPECT_FALSE(container.read(offlineModeProvider).isOnline);
    EXPECT_TRUE(container.read(offlineModeProvider).serverSilent);

    // The last interface goes down, yet heard() still brings the state back online.
    kinds = { ConnectionKind::None };
    connectivity.refresh();
    backend->heard();
    container.settle();
    EXPECT_TRUE(container.read(offlineModeProvider).isOnline);
    EXPECT_FALSE(container.read(offlineModeProvider).serverSilent);
}

TEST_F(OfflineModeChanges, ANetworkThatReturnsStartsASync)
{
    preferences->setString(u"pending_operations"_s, QString::fromUtf8(kTwoOperations));
    ASSERT_EQ(settled().syncStatus, SyncStatus::Partial);
    // Empties the stored queue behind the service's back; the status was Partial from the first
    // pass, so Idle below shows that another pass has run.
    preferences->setString(u"pending_operations"_s, u"[]"_s);

    kinds = { ConnectionKind::None };
    // The loss has to be seen and settled first; going from Wifi to Wifi would be no change to
    // react to.
    connectivity.refresh();
    container.settle();

    kinds = { ConnectionKind::Wifi };
    connectivity.refresh();
    container.settle();
    const OfflineModeState back = container.read(offlineModeProvider);
    EXPECT_EQ(back.syncStatus, SyncStatus::Idle); // the pass on return found the queue empty
    EXPECT_EQ(back.pendingOperations, 2); // counted once per service
}

} // namespace
