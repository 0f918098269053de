/*
 * Keeps operations made offline in a stored queue and carries them out in order through executors
 * registered by type. Passes are started by timers, by returning connectivity, by a reachable
 * backend or by hand, and _running lets only one go on at a time. The preferences hold the queue;
 * there is no copy in memory, so each step reads it anew and writes it back. Signals report the
 * status, the queue's changes and the operations given up, and the notifiers at the end turn
 * status and length into provider state.
 */
#include "core/services/offline_sync_service.h"

#include "core/network/app_state_tracker.h"
#include "core/network/backend_reachability.h"
#include "core/providers/connectivity_provider.h"
#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/offline_sync_service_provider.h"
#include "core/storage/preferences_source.h"
#include "core/tasks/run_for_owner.h"

#include "prefs/preferences.h"

#include <QDebug>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString pendingOperationsKey()
{
    return QString::fromLatin1(OfflineSyncService::kPendingOperationsKey);
}

void logFailure(const QString &prefix, const std::exception &failure)
{
    qDebug().noquote() << prefix + QString::fromUtf8(failure.what());
}

// Gives the position of the first operation with this id, or -1 when the queue no longer has it.
qsizetype indexOfOperation(const QList<PendingOperation> &queue, const QString &id)
{
    const auto found = std::find_if(
        queue.begin(), queue.end(), [&](const PendingOperation &each) { return each.id == id; });
    return found == queue.end() ? -1 : qsizetype(found - queue.begin());
}

} // namespace

QString syncStatusText(SyncStatus status)
{
    switch (status) {
    case SyncStatus::Idle:
        return u"SyncStatus.idle"_s;
    case SyncStatus::Syncing:
        return u"SyncStatus.syncing"_s;
    case SyncStatus::Partial:
        return u"SyncStatus.partial"_s;
    case SyncStatus::Error:
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enumeration.
        break;
    }
    return u"SyncStatus.error"_s;
}

// The connectivity pointer may be null: initialize then skips its subscription, and trigger
// throws.
OfflineSyncService::OfflineSyncService(plugins::Connectivity *connectivity,
    std::shared_ptr<PreferencesSource> preferences, std::shared_ptr<const AppStateTracker> appState,
    std::chrono::milliseconds syncInterval, std::chrono::milliseconds retryDelay, QObject *parent)
    : QObject(parent)
    , _connectivity(connectivity)
    , _preferences(std::move(preferences))
    , _appState(std::move(appState))
    , _syncInterval(syncInterval)
    , _retryDelay(retryDelay)
{
    _retry.setSingleShot(true);
    // A retry goes straight to startPass, without the connectivity and foreground checks that the
    // other automatic passes make.
    connect(&_retry, &QTimer::timeout, this, [this] {
        if (!_disposed)
            startPass();
    });
}

// Starts the automatic passes. Those from connectivity changes and the periodic timer run only in
// the foreground; the first one, queued below, does not ask for that.
void OfflineSyncService::initialize()
{
    if (_connectivity) {
        _connectivitySubscription = connect(_connectivity, &plugins::Connectivity::changed, this,
            [this](const QList<plugins::ConnectionKind> &kinds) {
                if (isOnlineConnection(kinds) && isInForeground())
                    triggerUnattended();
            });
    }
    connect(&_periodic, &QTimer::timeout, this, [this] {
        if (isInForeground())
            triggerUnattended();
    });
    _periodic.start(_syncInterval);
    // On the next turn of the event loop, so that whoever created the service in this turn
    // already listens to the statuses of the first pass.
    QTimer::singleShot(0, this, [this] {
        if (!_disposed)
            triggerUnattended();
    });
}

// A pass that is waiting for an executor is not interrupted. It sees _disposed when it resumes and
// stops without settling that operation, and publish stays silent from here on.
void OfflineSyncService::dispose()
{
    _disposed = true;
    _periodic.stop();
    _retry.stop();
    disconnect(_connectivitySubscription);
}

qsizetype OfflineSyncService::getPendingCount() const
{
    return readQueue().size();
}

// Goes ahead even while a retry is pending. It throws when there is no connectivity service, so
// the caller must be ready for that.
void OfflineSyncService::manualSync()
{
    trigger(true);
}

// Skips the connectivity check, for callers who already know that the backend answers. A pending
// retry keeps its time and is not overtaken by this call.
void OfflineSyncService::syncNow()
{
    if (!_disposed && !_retry.isActive())
        startPass();
}

void OfflineSyncService::retryAfterFault(std::optional<std::chrono::milliseconds> atLeast)
{
    // A retry already scheduled stands, so repeated faults do not keep pushing it further away.
    // The 1 asks for the basic delay without doubling.
    if (!_disposed && !_retry.isActive())
        retryLater(1, atLeast);
}

void OfflineSyncService::registerExecutor(const QString &type, OperationExecutor executor)
{
    // A second executor for the same type replaces the first. Operations of a type without one
    // stay queued.
    _executors.insert(type, std::move(executor));
}

// Only stores the operation; no pass is started here. If writing throws, queueChanged is not
// emitted.
void OfflineSyncService::enqueue(const PendingOperation &operation)
{
    QList<PendingOperation> queue = readQueue();
    queue.append(operation);
    writeQueue(queue);
    emit queueChanged();
}

QList<PendingOperation> OfflineSyncService::pendingOperations() const
{
    return readQueue();
}

void OfflineSyncService::trigger(bool force)
{
    // The force flag skips only this test. startPass still refuses a second pass, so a forced call
    // during a pass does no more than check the connection, and throws if there is no service for
    // it.
    if (_running && !force)
        return;
    if (!_connectivity)
        throw plugins::Unavailable("no connectivity service on this machine");
    if (!isOnlineConnection(_connectivity->check()))
        return;
    startPass();
}

// For calls from timers and signals, where no caller could catch an exception and none may pass
// through Qt's event loop.
void OfflineSyncService::triggerUnattended()
{
    try {
        trigger(false);
    } catch (const std::exception &failure) {
        logFailure(u"Error checking connectivity: "_s, failure);
    }
}

void OfflineSyncService::startPass()
{
    if (!_running)
        runForOwner(this, [this] { return runPass(); });
}

QCoro::Task<> OfflineSyncService::runPass()
{
    if (_running)
        co_return;
    // The service may be destroyed while the pass is suspended. No member may be touched after a
    // co_await until this pointer has been tested.
    const QPointer<OfflineSyncService> self(this);
    // Set before the status goes out, so a slot that reacts to Syncing by asking for a sync cannot
    // start a second pass.
    _running = true;
    publish(SyncStatus::Syncing);
    PassCounts counts;
    bool failed = false;
    try {
        const QList<PendingOperation> queue = readQueue();
        if (queue.isEmpty()) {
            publish(SyncStatus::Idle);
        } else {
            qDebug().noquote() << u"Syncing %1 pending operations..."_s.arg(queue.size());
            // An exception from an executor or from writing the queue leaves carryOut and ends the
            // pass with the Error status. The operation concerned stays stored.
            co_await carryOut(counts);
            if (!self)
                co_return;
            // The whole queue is written back, as it stands after the pass.
            const QList<PendingOperation> remaining = readQueue();
            writeQueue(remaining);
            qDebug().noquote() << u"Sync complete: %1 succeeded, %2 failed, %3 remaining"_s
                                      .arg(counts.succeeded)
                                      .arg(counts.failed)
                                      .arg(remaining.size());
            // Partial covers whatever is left: failed or waiting operations, held ones, those
            // without an executor and those added too late for the pass.
            publish(remaining.isEmpty() ? SyncStatus::Idle : SyncStatus::Partial);
        }
    } catch (const std::exception &failure) {
        if (self) {
            logFailure(u"Sync error: "_s, failure);
            failed = true;
        }
    }
    if (!self)
        co_return;
    if (failed)
        publish(SyncStatus::Error);
    // Cleared after the last status, so a slot called directly by that signal still finds the pass
    // running.
    _running = false;
}

// Takes the first operation not passed over until none is left. With A and B queued and A held, A
// is remembered, B is sent and removed, and the next reading finds only A, which ends the loop.
// Every round removes an operation, passes over it or ends the pass, so the loop cannot circle on
// one entry.
QCoro::Task<> OfflineSyncService::carryOut(PassCounts &counts)
{
    const QPointer<OfflineSyncService> self(this);
    QSet<QString> passedOver;
    for (;;) {
        // Read again in each round, because operations may be added while an executor is running.
        const QList<PendingOperation> queue = readQueue();
        const auto next = std::find_if(queue.begin(), queue.end(),
            [&](const PendingOperation &each) { return !passedOver.contains(each.id); });
        if (next == queue.end())
            co_return;
        const PendingOperation operation = *next;
        // A copy, so that registering another executor for this type cannot destroy the one at
        // work.
        const OperationExecutor executor = _executors.value(operation.type);
        if (!executor) {
            // No step carries this type out: it stays queued as it was.
            passedOver.insert(operation.id);
            continue;
        }
        // Anything may have happened during this wait, so the service's existence and _disposed
        // are tested before the outcome is used.
        const OperationOutcome outcome = co_await executor(operation);
        if (!self || _disposed)
            co_return;
        // Another's operation waits for its own session; the pass goes on with the others.
        if (outcome.kind == OperationOutcome::Kind::Held) {
            passedOver.insert(operation.id);
            continue;
        }
        if (!settle(operation, outcome, counts))
            co_return;
    }
}

// Applies an outcome to the stored queue and returns whether the pass may go on to the next
// operation.
bool OfflineSyncService::settle(
    const PendingOperation &operation, const OperationOutcome &outcome, PassCounts &counts)
{
    using Kind = OperationOutcome::Kind;
    // The operation keeps its place and its retry count, and no retry is scheduled for it here.
    if (outcome.kind == Kind::Waiting)
        return false;
    // The copy read before the executor ran may be out of date, and writing that back would lose
    // operations added since. One that has left the queue meanwhile needs no settling and is not
    // counted.
    QList<PendingOperation> queue = readQueue();
    const qsizetype at = indexOfOperation(queue, operation.id);
    if (at < 0)
        return true;
    if (outcome.kind == Kind::Failed) {
        ++counts.failed;
        qDebug().noquote() << u"Failed to sync "_s + operation.type + u": "_s + outcome.message;
        // A fault of the server's is no answer to the step: it is kept, and the later
        // operations wait behind it, since they may build on it.
        queue[at].retryCount += 1;
        writeQueue(queue);
        // Uses the count just raised: a first failure takes it from 0 to 1 and waits the basic
        // delay. The length is unchanged, so queueChanged is not emitted.
        retryLater(queue[at].retryCount, outcome.retryAfter);
        return false;
    }
    if (outcome.kind == Kind::Sent) {
        ++counts.succeeded;
    } else {
        ++counts.failed;
    }
    queue.removeAt(at);
    // Stored before any signal goes out, so a slot that asks for the count already gets the
    // shorter queue. If writing throws, none of the signals below are emitted.
    writeQueue(queue);
    emit queueChanged();
    // An operation set aside or refused has left the queue for good, and these signals are how
    // listeners learn of it.
    if (outcome.kind == Kind::SetAside)
        emit operationSetAside(operation, outcome.message);
    else if (outcome.kind != Kind::Sent)
        emit operationRefused(operation, outcome.message, outcome.reason);
    return true;
}

void OfflineSyncService::retryLater(qint64 tries, std::optional<std::chrono::milliseconds> atLeast)
{
    std::chrono::milliseconds wait = _retryDelay;
    // Doubles the delay for each try after the first, up to the sync interval. With a delay of 10
    // s and an interval of 60 s, tries 1 to 4 wait 10, 20, 40 and 60 s. Stopping at the interval
    // also keeps a high count from overflowing the value.
    for (qint64 each = 1; each < tries && wait < _syncInterval; ++each)
        wait *= 2;
    wait = std::min(wait, _syncInterval);
    // A backend that says when to come back is not asked sooner, up to an hour: the steps
    // waiting do not sit a day behind a busy page, and a timer takes no wait of weeks.
    if (atLeast)
        wait = std::max(wait, std::min<std::chrono::milliseconds>(*atLeast, std::chrono::hours(1)));
    // Restarts the timer if it was already running, so the newest wait replaces the earlier one.
    _retry.start(wait);
}

QList<PendingOperation> OfflineSyncService::readQueue() const
{
    // A key that was never written means an empty queue, not an error.
    const std::optional<QString> text = _preferences->open().getString(pendingOperationsKey());
    return text ? pendingOperationsFromText(*text) : QList<PendingOperation> {};
}

void OfflineSyncService::writeQueue(const QList<PendingOperation> &operations)
{
    // A write that did not succeed must not pass unnoticed, since callers announce the change
    // right afterwards. During a pass this exception leads to the Error status.
    if (!_preferences->open().setString(
            pendingOperationsKey(), pendingOperationsToText(operations)))
        throw std::runtime_error("the pending operations could not be written");
}

bool OfflineSyncService::isInForeground() const
{
    return _appState->isForeground();
}

void OfflineSyncService::publish(SyncStatus status)
{
    if (!_disposed)
        emit syncStatusChanged(status);
}

std::shared_ptr<OfflineSyncService> createOfflineSyncService(state::Ref &ref)
{
    return createOfflineSyncServiceRetryingAfter(ref, OfflineSyncService::kRetryDelay);
}

std::shared_ptr<OfflineSyncService> createOfflineSyncServiceRetryingAfter(
    state::Ref &ref, std::chrono::milliseconds retryDelay)
{
    auto service = std::make_shared<OfflineSyncService>(
        connectivityPlugin(ref.read(pluginRegistryProvider)), ref.read(preferencesSourceProvider),
        ref.read(appStateTrackerProvider), OfflineSyncService::kSyncInterval, retryDelay);
    // The first pass waits for the event loop, so the connections made below are in place before
    // it begins.
    service->initialize();
    ref.onDispose([raw = service.get()] { raw->dispose(); });
    // The backend heard again (a server back, a network back): what waits is sent.
    const std::shared_ptr<BackendReachability> backend = ref.read(backendReachabilityProvider);
    // Having the service as its context ends this connection when the service is destroyed, which
    // keeps the raw pointer valid inside the lambda.
    QObject::connect(backend.get(), &BackendReachability::changed, service.get(),
        [raw = service.get(), reach = backend.get()] {
            if (reach->answers())
                raw->syncNow();
        });
    ref.listen(connectivityProvider,
        [weak = std::weak_ptr<OfflineSyncService>(service)](
            const std::optional<ConnectivityState> &previous, const ConnectivityState &next) {
            // Held weakly, so the listener does not keep the service alive. Only a change from
            // offline to online counts: the first report has no previous state and is skipped.
            const auto alive = weak.lock();
            if (!alive || !previous || previous->isOnline || !next.isOnline)
                return;
            try {
                alive->manualSync();
            } catch (const std::exception &failure) {
                logFailure(u"Error checking connectivity: "_s, failure);
            }
        });
    return service;
}

state::AsyncValue<SyncStatus> SyncStatusNotifier::build()
{
    // The status is loading until the service emits its first one. The connection's context is the
    // service while the lambda holds this notifier, so it has to be cut on dispose.
    const auto service = watch(offlineSyncServiceProvider);
    const auto subscription
        = QObject::connect(service.get(), &OfflineSyncService::syncStatusChanged, service.get(),
            [this](SyncStatus status) { setState(state::AsyncValue<SyncStatus>::data(status)); });
    onDispose([subscription] { QObject::disconnect(subscription); });
    return state::AsyncValue<SyncStatus>::loading();
}

namespace {

// Turns a queue that cannot be read into an error value, which lets listeners tell it from an
// empty queue; OfflineModeNotifier then keeps its last count.
state::AsyncValue<qsizetype> pendingCountOf(const OfflineSyncService &service)
{
    try {
        return state::AsyncValue<qsizetype>::data(service.getPendingCount());
    } catch (...) {
        return state::AsyncValue<qsizetype>::error(std::current_exception());
    }
}

} // namespace

state::AsyncValue<qsizetype> PendingOperationsCountNotifier::build()
{
    const auto service = watch(offlineSyncServiceProvider);
    // Counts the stored queue again at each signal instead of adding or subtracting, so the number
    // cannot drift from what is stored.
    const auto subscription = QObject::connect(service.get(), &OfflineSyncService::queueChanged,
        service.get(), [this, raw = service.get()] { setState(pendingCountOf(*raw)); });
    onDispose([subscription] { QObject::disconnect(subscription); });
    return pendingCountOf(*service);
}
