/*
 * Fetches, marks and deletes notifications over HTTP, running each request through apiCall. Only
 * the fetch reads its reply: it locates the list, then turns the elements into AppNotification
 * values in the order received. The other operations ignore the reply, so a failure reaches their
 * caller only as an exception. Nothing is cached here, so a caller that marks or deletes has to
 * update its own list.
 */
#include "data/datasources/messaging/notification_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/messaging/messaging_api.h"

namespace {

using Json = nlohmann::ordered_json;

// The list under `data`, or the reply itself when it is the list.
const Json &notificationList(const Json &reply)
{
    const Json *data = reply.is_object() ? jsonio::find(reply, "data") : nullptr;
    if (data && data->is_array())
        return *data;
    if (reply.is_array())
        return reply;
    // Reached by an object without a `data` list and by a null or scalar reply. It must not
    // return, as there is no list left to refer to.
    jsonio::failType("data", "a list");
}

} // namespace

NotificationDataSource::NotificationDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<AppNotification>> NotificationDataSource::getNotifications(DateTime readAt)
{
    auto call = apiCall([&]() -> QCoro::Task<QList<AppNotification>> {
        auto fetching = _client->get(messagingapi::notifications.path());
        const http::Response response = co_await std::move(fetching);
        QList<AppNotification> notifications;
        // If fromJson throws for one element, the whole fetch fails and no partial list comes
        // back.
        for (const Json &element : notificationList(response.data))
            notifications.append(AppNotification::fromJson(element, readAt));
        co_return notifications;
    });
    co_return co_await std::move(call);
}

QCoro::Task<> NotificationDataSource::markAsRead(QString notificationId)
{
    // The lambda refers to notificationId, which is taken by value and so lives in this
    // coroutine's frame until the awaited call ends.
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::markNotificationAsRead(notificationId);
        co_await _client->put(path);
    });
    co_await std::move(call);
}

QCoro::Task<> NotificationDataSource::markAllAsRead()
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        auto putting = _client->put(messagingapi::notificationsMarkAllRead.path());
        co_await std::move(putting);
    });
    co_await std::move(call);
}

QCoro::Task<> NotificationDataSource::deleteNotification(QString notificationId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::notificationById(notificationId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}
