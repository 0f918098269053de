#pragma once

#include "data/models/administration/webhook.h"

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <qcoro/qcorotask.h>

/// The company's webhooks, in the backend's order; loaded again after every write to them.
QCoro::Task<QList<Webhook>> webhooks(state::Ref &ref);
inline const auto webhooksProvider = state::futureProvider(webhooks);

/// The events a webhook can subscribe to, in the backend's order.
QCoro::Task<QList<WebhookEvent>> webhookEvents(state::Ref &ref);
inline const auto webhookEventsProvider = state::futureProvider(webhookEvents);

/// The latest deliveries of one webhook, read each time a view of them opens.
QCoro::Task<QList<WebhookDelivery>> webhookDeliveries(state::Ref &ref, QString webhookId);
inline const auto webhookDeliveriesProvider
    = state::futureProviderFamily<QString>(webhookDeliveries);

/// The webhook actions hold nothing: their state is always this.
struct WebhookActionsIdle {
    bool operator==(const WebhookActionsIdle &) const = default;
};

/// Creates, changes, tests and deletes the company's webhooks, rotates their signing secrets and
/// replays their deliveries. Each write's change notice loads the list again; a failure reaches
/// the caller. A secret is handed on, never kept.
class WebhooksManager : public state::AsyncNotifier<WebhookActionsIdle> {
public:
    QCoro::Task<WebhookActionsIdle> build() override;

    QCoro::Task<WebhookCreateResult> create(QString name, QString url, QStringList events);
    /// Changes only the members given.
    QCoro::Task<> update(QString webhookId, std::optional<QString> name, std::optional<QString> url,
        std::optional<QStringList> events);
    QCoro::Task<> remove(QString webhookId);
    QCoro::Task<> sendTest(QString webhookId);
    /// The new signing secret.
    QCoro::Task<QString> rotateSecret(QString webhookId);
    QCoro::Task<> replay(QString deliveryId);
};

/// Kept from its first use: a write still on its way when its dialog closes finishes.
inline const auto webhooksManagerProvider
    = state::asyncNotifierProvider<WebhooksManager>(state::Lifetime::KeepAlive);
