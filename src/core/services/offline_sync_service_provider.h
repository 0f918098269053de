#pragma once

#include "core/services/offline_sync_service.h"

#include "state/providers.h"

#include <chrono>
#include <memory>

/// The sync service of the container: created on first use, it lives as long as the container.
/// A return from offline to online runs a pass even in the background.
std::shared_ptr<OfflineSyncService> createOfflineSyncService(state::Ref &ref);
/// The same service, trying a failed operation again after `retryDelay` (doubled per try).
std::shared_ptr<OfflineSyncService> createOfflineSyncServiceRetryingAfter(
    state::Ref &ref, std::chrono::milliseconds retryDelay);
inline const auto offlineSyncServiceProvider
    = state::provider(createOfflineSyncService, state::Lifetime::KeepAlive);

/// The service's statuses as state: loading until the first one arrives.
class SyncStatusNotifier final : public state::Notifier<state::AsyncValue<SyncStatus>> {
public:
    state::AsyncValue<SyncStatus> build() override;
};
inline const auto syncStatusProvider
    = state::notifierProvider<SyncStatusNotifier>(state::Lifetime::KeepAlive);

/// The queue's length as state, counted again each time the queue changes; an error while the
/// queue cannot be read.
class PendingOperationsCountNotifier final : public state::Notifier<state::AsyncValue<qsizetype>> {
public:
    state::AsyncValue<qsizetype> build() override;
};
inline const auto pendingOperationsCountProvider
    = state::notifierProvider<PendingOperationsCountNotifier>(state::Lifetime::KeepAlive);
