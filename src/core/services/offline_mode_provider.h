#pragma once

#include "core/services/offline_sync_service.h"
#include "core/utils/time/date_time.h"

#include "state/providers.h"

#include <optional>

/// What the offline banner shows: whether the backend answers, the queue and the last sync.
struct OfflineModeState {
    bool isOnline = true;
    /// Offline because the server does not answer although the network carried the request.
    bool serverSilent = false;
    qint64 pendingOperations = 0;
    SyncStatus syncStatus = SyncStatus::Idle;
    std::optional<DateTime> lastSyncTime;

    /// An absent change keeps the current value, so no field can be cleared this way.
    struct Changes {
        std::optional<bool> isOnline;
        std::optional<bool> serverSilent;
        std::optional<qint64> pendingOperations;
        std::optional<SyncStatus> syncStatus;
        std::optional<DateTime> lastSyncTime;
    };
    [[nodiscard]] OfflineModeState copyWith(const Changes &changes) const;
    bool operator==(const OfflineModeState &) const = default;
};

/// Gathers whether the backend answers (not whether the machine has a network: a backend on this
/// machine answers without one, and a network does not make a stopped server answer), the sync
/// service's statuses and queue length and the cache's last sync time. Its first use creates the
/// sync service.
class OfflineModeNotifier final : public state::Notifier<OfflineModeState> {
public:
    OfflineModeState build() override;

private:
    void apply(const OfflineModeState::Changes &changes);
    [[nodiscard]] std::optional<DateTime> loadLastSyncTime();
};

inline const auto offlineModeProvider
    = state::notifierProvider<OfflineModeNotifier>(state::Lifetime::KeepAlive);
