/*
 * Fetches the device's push token, posts it to the backend and deletes it there again. A first
 * initialize asks for permission and sends a fresh token; later calls only send the token again,
 * from _cachedToken when it is filled. Removing the token clears both _initialized and
 * _cachedToken, so the next initialize runs in full. Failures of the token fetch and of the
 * requests are logged and swallowed, while a throw from the messaging source reaches the caller.
 */
#include "core/services/notification_service.h"

#include "core/errors/failure_log.h"
#include "core/network/api_client.h"
#include "core/network/core_api.h"

#include "http/failure.h"

#include <QDebug>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// The backend knows push tokens by the messaging service's platform name.
constexpr const char *kTokenPlatform = "android";

QString yesNo(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

} // namespace

NotificationService::NotificationService(
    std::shared_ptr<ApiClient> client, PushMessagingSource messaging)
    : _client(std::move(client))
    , _messaging(std::move(messaging))
{ }

std::shared_ptr<PushMessagingClient> NotificationService::getMessaging() const
{
    return _messaging();
}

// Turns a throw into an empty optional, so callers need only test for a value. The pointer is
// taken by value because the coroutine frame must keep the client alive while it is suspended.
QCoro::Task<std::optional<QString>> NotificationService::getToken(
    std::shared_ptr<PushMessagingClient> messaging)
{
    try {
        co_return co_await messaging->getToken();
    } catch (...) {
        logIgnoredFailure(u"[NotifService] getToken"_s, std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<> NotificationService::initialize(InitializeOptions options)
{
    if (_initialized) {
        co_await sendStoredTokenToServer();
        co_return;
    }
    const std::shared_ptr<PushMessagingClient> messaging = getMessaging();
    // Only a throw from readAuthorization counts here, as its result is dropped. The return leaves
    // _initialized false, so a later call starts from the beginning.
    if (!options.askPermission) {
        try {
            co_await messaging->readAuthorization();
        } catch (...) {
            logIgnoredFailure(u"[NotifService] initialize"_s, std::current_exception());
            co_return;
        }
    }
    // Set before the first wait that follows, so a second call arriving meanwhile takes the short
    // path above. It stays set when no token comes; sendStoredTokenToServer then asks for one
    // again.
    _initialized = true;
    try {
        co_await messaging->requestPermission();
    } catch (...) {
        logIgnoredFailure(u"[NotifService] requestPermission"_s, std::current_exception());
    }
    const std::optional<QString> token = co_await getToken(messaging);
    qDebug().noquote() << u"[NotifService] initialize: token obtained="_s
            + yesNo(token.has_value());
    if (token) {
        _cachedToken = token;
        co_await sendTokenToServer(*token);
    }
}

QCoro::Task<> NotificationService::sendStoredTokenToServer()
{
    if (!_client)
        co_return;
    const std::shared_ptr<PushMessagingClient> messaging = getMessaging();
    const bool cached = _cachedToken.has_value();
    std::optional<QString> token = _cachedToken;
    if (!token)
        token = co_await getToken(messaging);
    qDebug().noquote() << u"[NotifService] sendStoredTokenToServer: cached="_s + yesNo(cached)
            + u", resolved="_s + yesNo(token.has_value());
    if (!token)
        co_return;
    // Kept before sending, so a failed request does not cost another token fetch next time.
    _cachedToken = token;
    co_await sendTokenToServer(*token);
}

// The token is a copy of its own, since _cachedToken may be reset while the request is under way.
QCoro::Task<> NotificationService::sendTokenToServer(QString token)
{
    if (!_client)
        co_return;
    qDebug().noquote() << u"[NotifService] sending token for platform "_s
            + QString::fromLatin1(kTokenPlatform);
    try {
        nlohmann::ordered_json body { { "token", token }, { "platform", kTokenPlatform } };
        co_await _client->post(coreapi::deviceToken.path(), body);
    } catch (const http::Failure &failure) {
        // A failure that carries no response, so has no status code, is logged as -1.
        const int status = failure.response() ? failure.response()->statusCode : -1;
        qDebug().noquote() << u"[NotifService] token registration failed: "_s
                + QString::number(status) + u" "_s + QString::fromUtf8(failure.what());
    } catch (...) {
        logIgnoredFailure(u"[NotifService] sendTokenToServer"_s, std::current_exception());
    }
}

QCoro::Task<> NotificationService::removeTokenFromServer()
{
    const std::shared_ptr<PushMessagingClient> messaging = getMessaging();
    std::optional<QString> token = _cachedToken;
    if (!token)
        token = co_await getToken(messaging);
    if (!token || !_client)
        co_return;
    try {
        nlohmann::ordered_json body { { "token", *token } };
        co_await _client->deleteRequest(coreapi::deviceToken.path(), body);
    } catch (...) {
        logIgnoredFailure(u"[NotifService] removeTokenFromServer"_s, std::current_exception());
    }
    // Reached after a failed request too: the local state is forgotten whether or not the backend
    // took the removal.
    _initialized = false;
    _cachedToken.reset();
}
