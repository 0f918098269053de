/*
 * Combines backend reachability, sync status, queue length and last sync time into one state for
 * the offline banner. Building it connects the sources first and then reads their present values.
 * Later changes arrive as partial updates through apply, which lays them over the current state.
 */
#include "core/services/offline_mode_provider.h"

#include "core/network/backend_reachability.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/local_cache_service.h"
#include "core/services/local_cache_service_provider.h"
#include "core/services/offline_sync_service_provider.h"

OfflineModeState OfflineModeState::copyWith(const Changes &changes) const
{
    // A change holding only isOnline = false turns an online state with 3 pending operations into
    // an offline one that still has 3.
    return {
        .isOnline = changes.isOnline.value_or(isOnline),
        .serverSilent = changes.serverSilent.value_or(serverSilent),
        .pendingOperations = changes.pendingOperations.value_or(pendingOperations),
        .syncStatus = changes.syncStatus.value_or(syncStatus),
        .lastSyncTime = changes.lastSyncTime ? changes.lastSyncTime : lastSyncTime,
    };
}

OfflineModeState OfflineModeNotifier::build()
{
    const std::shared_ptr<BackendReachability> backend = read(backendReachabilityProvider);
    // The connection's context is the backend, not this notifier, so it would outlive the
    // notifier, whose pointer the lambda holds. That is why it is cut on dispose.
    const auto subscription = QObject::connect(
        backend.get(), &BackendReachability::changed, backend.get(), [this, raw = backend.get()] {
            apply({ .isOnline = raw->answers(), .serverSilent = raw->serverSilent() });
        });
    onDispose([subscription] { QObject::disconnect(subscription); });
    // A status still loading has no value and leaves the last known one in place.
    listen(syncStatusProvider, [this](const auto &, const state::AsyncValue<SyncStatus> &next) {
        if (next.hasValue())
            apply({ .syncStatus = next.value() });
    });
    listen(pendingOperationsCountProvider,
        [this](const auto &, const state::AsyncValue<qsizetype> &next) {
            // A queue that cannot be read leaves the count as it was.
            if (next.hasValue() && !next.hasError())
                apply({ .pendingOperations = next.value() });
        });
    // What is known already: the listeners hear only of later changes.
    const auto status = read(syncStatusProvider);
    // A queue that cannot be read counts as 0 here, as there is no earlier count to keep.
    const auto count = read(pendingOperationsCountProvider);
    return OfflineModeState {
        .isOnline = backend->answers(),
        .serverSilent = backend->serverSilent(),
        .pendingOperations = count.hasValue() && !count.hasError() ? count.value() : 0,
        .syncStatus = status.hasValue() ? status.value() : SyncStatus::Idle,
        .lastSyncTime = loadLastSyncTime(),
    };
}

void OfflineModeNotifier::apply(const OfflineModeState::Changes &changes)
{
    setState(state().copyWith(changes));
}

// A cache that cannot be opened must not stop the whole state from being built, so a failure
// becomes an absent time. The cache is initialized before it is read.
std::optional<DateTime> OfflineModeNotifier::loadLastSyncTime()
{
    try {
        const auto cache = read(localCacheServiceProvider);
        cache->initialize();
        return cache->getLastSyncTime();
    } catch (const std::exception &) {
        // The cache service has logged it; the banner shows no last sync time.
        return std::nullopt;
    }
}
