#pragma once

#include "core/services/pending_operation.h"

#include "plugins/connectivity.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorofwd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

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

/// What carrying one queued operation out came to.
struct OperationOutcome {
    enum class Kind {
        Sent, // carried out: it leaves the queue
        Waiting, // not delivered (no server, no session yet): it and all after it stay queued
        Refused, // the backend refused it: it leaves the queue and is told with `message`
        Failed, // the backend failed on it or is busy: it and all after it stay queued, tried
                // again later
        Held, // not this session's to send: it stays queued, and the pass goes on past it
        SetAside, // it cannot be sent from this machine: it leaves the queue and is told with
                  // `message`, and the pass goes on
    };
    Kind kind = Kind::Sent;
    QString message;
    /// For a failed try: the least wait the backend asked for before the next one.
    std::optional<std::chrono::milliseconds> retryAfter = std::nullopt;
    /// For a refusal: the word the backend names its reason with, when it names one, by which
    /// the reason is told in the user's language.
    QString reason = {};
};

/// Carries one operation of a type out; it answers instead of throwing.
using OperationExecutor = std::function<QCoro::Task<OperationOutcome>(PendingOperation)>;

/// Keeps the queue of operations recorded while offline and runs sync passes over it: at
/// start, every few minutes and when the network returns while the application is in the
/// foreground, and on request. An operation the backend failed on is never given up: the pass
/// stops there, and the next one comes after a wait that doubles with each failed try.
class OfflineSyncService final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kSyncInterval = std::chrono::minutes(5);
    static constexpr std::chrono::milliseconds kRetryDelay = std::chrono::seconds(2);
    static constexpr const char *kPendingOperationsKey = "pending_operations";

    /// Keeps its queue in `preferences`; passes on its own only while `appState` says foreground.
    /// After a failed try the next pass waits `retryDelay`, doubled with each further try, up
    /// to `syncInterval`.
    OfflineSyncService(plugins::Connectivity *connectivity,
        std::shared_ptr<PreferencesSource> preferences,
        std::shared_ptr<const AppStateTracker> appState,
        std::chrono::milliseconds syncInterval = kSyncInterval,
        std::chrono::milliseconds retryDelay = kRetryDelay, QObject *parent = nullptr);

    /// Starts following the network and the periodic timer, and schedules the first pass.
    void initialize();
    /// Stops the timer and the network subscription; no status is published afterwards.
    void dispose();

    /// The queue's length; throws when the stored queue cannot be read.
    [[nodiscard]] qsizetype getPendingCount() const;
    /// Runs a pass now even when the application is in the background; throws when the
    /// platform cannot say whether the machine is online.
    void manualSync();
    /// Runs a pass now without asking the platform: the backend has just been heard. While a
    /// failed try waits for its next one, nothing runs before that.
    void syncNow();
    /// Schedules a pass as after a failed try (not before `atLeast`): an operation just queued
    /// because the backend failed on it or was busy.
    void retryAfterFault(std::optional<std::chrono::milliseconds> atLeast);

    /// Operations of `type` are carried out by `executor` from now on; a type without one stays
    /// queued as it was.
    void registerExecutor(const QString &type, OperationExecutor executor);
    /// Appends the operation to the queue; throws when the queue cannot be read or written.
    void enqueue(const PendingOperation &operation);
    /// The queue in its order; throws when the stored queue cannot be read.
    [[nodiscard]] QList<PendingOperation> pendingOperations() const;

signals:
    /// Every status of every pass, to whoever listens at the time (nothing is replayed).
    void syncStatusChanged(SyncStatus status);
    /// An operation was added to the queue or left it.
    void queueChanged();
    /// The operation left the queue without being carried out, for the reason in `message`.
    void operationRefused(
        const PendingOperation &operation, const QString &message, const QString &reason);
    /// The operation left the queue because it cannot be sent from here, for `message`.
    void operationSetAside(const PendingOperation &operation, const QString &message);

private:
    void trigger(bool force);
    /// A trigger nobody awaits: its failure ends in the log.
    void triggerUnattended();
    struct PassCounts {
        qsizetype succeeded = 0;
        qsizetype failed = 0;
    };

    void startPass();
    QCoro::Task<> runPass();
    /// Carries the queue out in order from its head, as far as it goes.
    QCoro::Task<> carryOut(PassCounts &counts);
    /// Takes the operation out of the queue, or counts a try of it, after `outcome`; gives false
    /// when the pass must stop there.
    bool settle(
        const PendingOperation &operation, const OperationOutcome &outcome, PassCounts &counts);
    /// Schedules the pass that tries the failed operation again, after its `tries`, and not
    /// before `atLeast`.
    void retryLater(qint64 tries, std::optional<std::chrono::milliseconds> atLeast);
    [[nodiscard]] QList<PendingOperation> readQueue() const;
    void writeQueue(const QList<PendingOperation> &operations);
    void publish(SyncStatus status);
    [[nodiscard]] bool isInForeground() const;

    QPointer<plugins::Connectivity> _connectivity;
    std::shared_ptr<PreferencesSource> _preferences;
    std::shared_ptr<const AppStateTracker> _appState;

    std::chrono::milliseconds _syncInterval;
    std::chrono::milliseconds _retryDelay;
    QTimer _periodic;
    QTimer _retry;
    QMetaObject::Connection _connectivitySubscription;
    QHash<QString, OperationExecutor> _executors;
    bool _running = false;
    bool _disposed = false;
};
