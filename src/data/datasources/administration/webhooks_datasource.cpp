/*
 * Sends the webhook requests through the ApiClient. A method works out the path and, where needed,
 * a JSON body, makes the request in a lambda coroutine passed to apiCall, and reads any reply it
 * needs through the replyshape helpers. Arguments are taken by value so that the outer coroutine's
 * frame owns them while the lambda, which captures by reference, is suspended; taking them by
 * reference could leave it reading dead strings. The client is the only state, and it is set once
 * in the constructor.
 */
#include "data/datasources/administration/webhooks_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/administration/administration_api.h"
#include "data/datasources/api_constants.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

namespace {

using Json = nlohmann::ordered_json;

// Unlike the body in updateWebhook, this one holds all three members even when a value is empty.
// ordered_json keeps them in the order name, url, events.
Json webhookBody(const QString &name, const QString &url, const QStringList &events)
{
    Json body = Json::object();
    body["name"] = name;
    body["url"] = url;
    body["events"] = jsonio::write(events);
    return body;
}

} // namespace

WebhooksDataSource::WebhooksDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<Webhook>> WebhooksDataSource::getWebhooks()
{
    auto call = apiCall([&]() -> QCoro::Task<QList<Webhook>> {
        // The request task sits in a named local, so it lives in the coroutine frame for the whole
        // await.
        auto fetching = _client->get(administrationapi::webhooks.path());
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(replyshape::dataList(response.data), &Webhook::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<WebhookEvent>> WebhooksDataSource::getAvailableEvents()
{
    auto call = apiCall([&]() -> QCoro::Task<QList<WebhookEvent>> {
        auto fetching = _client->get(administrationapi::webhookEvents.path());
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(
            replyshape::dataList(response.data), &WebhookEvent::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<WebhookCreateResult> WebhooksDataSource::createWebhook(
    QString name, QString url, QStringList events)
{
    auto call = apiCall([&]() -> QCoro::Task<WebhookCreateResult> {
        const Json body = webhookBody(name, url, events);
        auto posting = _client->post(administrationapi::webhooks.path(), body);
        const http::Response response = co_await std::move(posting);
        co_return WebhookCreateResult::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> WebhooksDataSource::updateWebhook(QString webhookId, std::optional<QString> name,
    std::optional<QString> url, std::optional<QStringList> events)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::webhookById(webhookId);
        // Starting from object() makes the body {} rather than null when no argument is set, and
        // the request goes out either way.
        Json body = Json::object();
        given::put(body, "name", name);
        given::put(body, "url", url);
        given::put(body, "events", events);
        co_await _client->put(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<> WebhooksDataSource::deleteWebhook(QString webhookId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::webhookById(webhookId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<QString> WebhooksDataSource::rotateSecret(QString webhookId)
{
    auto call = apiCall([&]() -> QCoro::Task<QString> {
        const QString path = ApiConstants::webhookRotateSecret(webhookId);
        const http::Response response = co_await _client->post(path);
        // This class keeps no copy of the secret, so the caller has to take it from this result.
        co_return jsonio::readString(replyshape::dataObject(response.data), "secret");
    });
    co_return co_await std::move(call);
}

QCoro::Task<> WebhooksDataSource::sendTest(QString webhookId)
{
    const QString path = ApiConstants::webhookTest(webhookId);
    co_await postWithoutBody(path);
}

QCoro::Task<QList<WebhookDelivery>> WebhooksDataSource::getDeliveries(QString webhookId)
{
    auto call = apiCall([&]() -> QCoro::Task<QList<WebhookDelivery>> {
        const QString path = ApiConstants::webhookDeliveries(webhookId);
        const http::Response response = co_await _client->get(path);
        QList<WebhookDelivery> deliveries;
        // The list lies one level deeper than in getWebhooks: first the data object is taken out,
        // then the list inside it.
        for (const Json &element : replyshape::dataList(replyshape::dataObject(response.data)))
            deliveries.append(WebhookDelivery::fromJson(element));
        co_return deliveries;
    });
    co_return co_await std::move(call);
}

QCoro::Task<> WebhooksDataSource::replay(QString deliveryId)
{
    const QString path = ApiConstants::webhookReplay(deliveryId);
    co_await postWithoutBody(path);
}

// Shared by sendTest and replay, which need nothing from the reply, so the response is dropped.
QCoro::Task<> WebhooksDataSource::postWithoutBody(QString path)
{
    auto call = apiCall([&]() -> QCoro::Task<> { co_await _client->post(path); });
    co_await std::move(call);
}
