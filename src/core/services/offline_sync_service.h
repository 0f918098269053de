#pragma once

#include "core/services/pending_operation.h"

#include "plugins/connectivity.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>

class AppStateTracker;
class PreferencesSource;

enum class SyncStatus {
    Idle,
    Syncing,
    Partial, // a pass ended with operations still queued
    Error, // a pass failed
};

/// "SyncStatus." followed by the value's name.
QString syncStatusText(SyncStatus status);

/// Keeps the queue of operations recorded while offline and runs sync passes over it: at
/// start, every few minutes and when the network returns while the application is in the
/// foreground, and on request.
class OfflineSyncService final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kSyncInterval = std::chrono::minutes(5);
    static constexpr const char *kPendingOperationsKey = "pending_operations";

    /// Keeps its queue in `preferences`; passes on its own only while `appState` says foreground.
    OfflineSyncService(plugins::Connectivity *connectivity,
        std::shared_ptr<PreferencesSource> preferences,
        std::shared_ptr<const AppStateTracker> appState,
        std::chrono::milliseconds syncInterval = kSyncInterval, QObject *parent = nullptr);

    /// Starts following the network and the periodic timer, and schedules the first pass.
    void initialize();
    /// Stops the timer and the network subscription; no status is published afterwards.
    void dispose();

    /// The queue's length; throws when the stored queue cannot be read.
    [[nodiscard]] qsizetype getPendingCount() const;
    /// Runs a pass now even when the application is in the background; throws when the
    /// platform cannot say whether the machine is online.
    void manualSync();

signals:
    /// Every status of every pass, to whoever listens at the time (nothing is replayed).
    void syncStatusChanged(SyncStatus status);

private:
    void trigger(bool force);
    /// A trigger nobody awaits: its failure ends in the log.
    void triggerUnattended();
    void runPass();
    [[nodiscard]] QList<PendingOperation> readQueue() const;
    void writeQueue(const QList<PendingOperation> &operations);
    void publish(SyncStatus status);
    [[nodiscard]] bool isInForeground() const;

    QPointer<plugins::Connectivity> _connectivity;
    std::shared_ptr<PreferencesSource> _preferences;
    std::shared_ptr<const AppStateTracker> _appState;
    std::chrono::milliseconds _syncInterval;
    QTimer _periodic;
    QMetaObject::Connection _connectivitySubscription;
    bool _running = false;
    bool _disposed = false;
};
