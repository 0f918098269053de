/*
 * Connects the webhook screens to the data source: three functions load data for providers, and
 * WebhooksManager carries out the writes. The manager keeps no webhook data; its methods take the
 * data source, await one call and let a failure pass to the caller as an exception.
 */
#include "presentation/features/administration/webhooks/webhooks_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/administration/webhooks_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

// The company id is watched for its effect alone: its value is not used, but a change of company
// makes the list load again.
QCoro::Task<QList<Webhook>> webhooks(state::Ref &ref)
{
    ref.watch(currentCompanyIdProvider);
    ref.reads({ backendresource::webhooks });
    const auto datasource = ref.watch(webhooksDataSourceProvider);
    co_return co_await datasource->getWebhooks();
}

QCoro::Task<QList<WebhookEvent>> webhookEvents(state::Ref &ref)
{
    // Kept: the events are the backend's own list, which no write of the company changes.
    ref.watch(currentCompanyIdProvider);
    const auto datasource = ref.watch(webhooksDataSourceProvider);
    co_return co_await datasource->getAvailableEvents();
}

// Loaded per webhook id, and tied to the same backend resource as the list of webhooks.
QCoro::Task<QList<WebhookDelivery>> webhookDeliveries(state::Ref &ref, QString webhookId)
{
    ref.reads({ backendresource::webhooks });
    const auto datasource = ref.watch(webhooksDataSourceProvider);
    co_return co_await datasource->getDeliveries(std::move(webhookId));
}

// There is nothing to load, so the idle state is returned at once.
QCoro::Task<WebhookActionsIdle> WebhooksManager::build()
{
    co_return WebhookActionsIdle {};
}

// Arguments are taken by value, here as in the other actions, because a coroutine can be suspended
// after the caller's own strings are gone.
QCoro::Task<WebhookCreateResult> WebhooksManager::create(
    QString name, QString url, QStringList events)
{
    const auto datasource = read(webhooksDataSourceProvider);
    auto creating = datasource->createWebhook(std::move(name), std::move(url), std::move(events));
    WebhookCreateResult created = co_await std::move(creating);
    co_return created;
}

// Empty options are handed on as they are; the form uses them for fields the user left unchanged.
QCoro::Task<> WebhooksManager::update(QString webhookId, std::optional<QString> name,
    std::optional<QString> url, std::optional<QStringList> events)
{
    const auto datasource = read(webhooksDataSourceProvider);
    auto updating = datasource->updateWebhook(
        std::move(webhookId), std::move(name), std::move(url), std::move(events));
    co_await std::move(updating);
}

QCoro::Task<> WebhooksManager::remove(QString webhookId)
{
    const auto datasource = read(webhooksDataSourceProvider);
    auto removing = datasource->deleteWebhook(std::move(webhookId));
    co_await std::move(removing);
}

QCoro::Task<> WebhooksManager::sendTest(QString webhookId)
{
    const auto datasource = read(webhooksDataSourceProvider);
    auto sending = datasource->sendTest(std::move(webhookId));
    co_await std::move(sending);
}

// Hands the secret from the data source to the caller and keeps no copy in the manager.
QCoro::Task<QString> WebhooksManager::rotateSecret(QString webhookId)
{
    const auto datasource = read(webhooksDataSourceProvider);
    auto rotating = datasource->rotateSecret(std::move(webhookId));
    QString secret = co_await std::move(rotating);
    co_return secret;
}

// Needs the delivery's id alone, not that of its webhook.
QCoro::Task<> WebhooksManager::replay(QString deliveryId)
{
    const auto datasource = read(webhooksDataSourceProvider);
    auto replaying = datasource->replay(std::move(deliveryId));
    co_await std::move(replaying);
}
