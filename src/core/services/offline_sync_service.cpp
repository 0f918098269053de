#include "core/services/offline_sync_service.h"

#include "core/network/app_state_tracker.h"
#include "core/providers/connectivity_provider.h"
#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/offline_sync_service_provider.h"
#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

#include <QDebug>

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
        break;
    }
    return u"SyncStatus.error"_s;
}

OfflineSyncService::OfflineSyncService(plugins::Connectivity *connectivity,
    std::shared_ptr<PreferencesSource> preferences, std::shared_ptr<const AppStateTracker> appState,
    std::chrono::milliseconds syncInterval, QObject *parent)
    : QObject(parent)
    , _connectivity(connectivity)
    , _preferences(std::move(preferences))
    , _appState(std::move(appState))
    , _syncInterval(syncInterval)
{ }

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

void OfflineSyncService::dispose()
{
    _disposed = true;
    _periodic.stop();
    disconnect(_connectivitySubscription);
}

qsizetype OfflineSyncService::getPendingCount() const
{
    return readQueue().size();
}

void OfflineSyncService::manualSync()
{
    trigger(true);
}

void OfflineSyncService::trigger(bool force)
{
    if (_running && !force)
        return;
    if (!_connectivity)
        throw plugins::Unavailable("no connectivity service on this machine");
    if (!isOnlineConnection(_connectivity->check()))
        return;
    runPass();
}

void OfflineSyncService::triggerUnattended()
{
    try {
        trigger(false);
    } catch (const std::exception &failure) {
        logFailure(u"Error checking connectivity: "_s, failure);
    }
}

void OfflineSyncService::runPass()
{
    if (_running)
        return;
    _running = true;
    publish(SyncStatus::Syncing);
    try {
        const QList<PendingOperation> queue = readQueue();
        if (queue.isEmpty()) {
            publish(SyncStatus::Idle);
        } else {
            qDebug().noquote() << u"Syncing %1 pending operations..."_s.arg(queue.size());
            // No request carries a queued operation out, so every operation stays queued as
            // it was and none counts as succeeded or failed.
            writeQueue(queue);
            qDebug().noquote() << u"Sync complete: 0 succeeded, 0 failed, %1 remaining"_s.arg(
                queue.size());
            publish(SyncStatus::Partial);
        }
    } catch (const std::exception &failure) {
        logFailure(u"Sync error: "_s, failure);
        publish(SyncStatus::Error);
    }
    _running = false;
}

QList<PendingOperation> OfflineSyncService::readQueue() const
{
    const std::optional<QString> text = _preferences->open().getString(pendingOperationsKey());
    return text ? pendingOperationsFromText(*text) : QList<PendingOperation> {};
}

void OfflineSyncService::writeQueue(const QList<PendingOperation> &operations)
{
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
    auto service
        = std::make_shared<OfflineSyncService>(connectivityPlugin(ref.read(pluginRegistryProvider)),
            ref.read(preferencesSourceProvider), ref.read(appStateTrackerProvider));
    service->initialize();
    ref.onDispose([raw = service.get()] { raw->dispose(); });
    ref.listen(connectivityProvider,
        [weak = std::weak_ptr<OfflineSyncService>(service)](
            const std::optional<ConnectivityState> &previous, const ConnectivityState &next) {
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
    const auto service = watch(offlineSyncServiceProvider);
    const auto subscription
        = QObject::connect(service.get(), &OfflineSyncService::syncStatusChanged, service.get(),
            [this](SyncStatus status) { setState(state::AsyncValue<SyncStatus>::data(status)); });
    onDispose([subscription] { QObject::disconnect(subscription); });
    return state::AsyncValue<SyncStatus>::loading();
}
