#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/administration/webhook.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// The company's outgoing webhooks, their events and deliveries. A signing secret comes back
/// only from a creation or a rotation, and is never logged.
class WebhooksDataSource : public BaseDataSource {
public:
    explicit WebhooksDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Webhook>> getWebhooks();
    QCoro::Task<QList<WebhookEvent>> getAvailableEvents();
    QCoro::Task<WebhookCreateResult> createWebhook(QString name, QString url, QStringList events);
    /// Sends only the members given: what the user changed.
    QCoro::Task<> updateWebhook(QString webhookId, std::optional<QString> name,
        std::optional<QString> url, std::optional<QStringList> events);
    QCoro::Task<> deleteWebhook(QString webhookId);
    /// The new signing secret.
    QCoro::Task<QString> rotateSecret(QString webhookId);
    QCoro::Task<> sendTest(QString webhookId);
    /// The deliveries of the first page.
    QCoro::Task<QList<WebhookDelivery>> getDeliveries(QString webhookId);
    QCoro::Task<> replay(QString deliveryId);

private:
    QCoro::Task<> postWithoutBody(QString path);

    std::shared_ptr<ApiClient> _client;
};
