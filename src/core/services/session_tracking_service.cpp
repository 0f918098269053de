#include "core/services/session_tracking_service.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/network/api_client.h"
#include "core/network/core_api.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/session_tracking_service_provider.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/app_info.h"
#include "core/utils/debug_log.h"
#include "core/utils/json/json_qstring.h"

#include "http/cancel_token.h"
#include "http/failure.h"

#include <QCoreApplication>
#include <QPromise>
#include <QSysInfo>

#include <qcoro/qcorofuture.h>

using namespace Qt::StringLiterals;

namespace {

nlohmann::ordered_json nullWhenEmpty(const QString &text)
{
    return text.isEmpty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

nlohmann::ordered_json startBody(const AppInfo &appInfo)
{
    return {
        { "platform", "windows" },
        { "device_name", nullWhenEmpty(QSysInfo::machineHostName()) },
        { "app_version", nullWhenEmpty(appInfo.version) },
    };
}

std::optional<QString> sessionIdOf(const nlohmann::ordered_json &reply)
{
    const auto data = reply.find("data");
    const nlohmann::ordered_json &holder = data != reply.end() && data->is_object() ? *data : reply;
    const auto id = holder.find("session_id");
    if (id == holder.end() || id->is_null())
        return std::nullopt;
    return id->get<QString>(); // not text: a reply of the wrong shape
}

bool saysNotFound(const QString &serverMessage)
{
    return serverMessage.contains(u"not found"_s);
}

QString serverMessageOf(const http::Response &response)
{
    const auto message
        = response.data.is_object() ? response.data.find("message") : response.data.end();
    if (message == response.data.end() || !message->is_string())
        return {};
    return QString::fromStdString(message->get<std::string>());
}

} // namespace

SessionTrackingService::SessionTrackingService(
    std::shared_ptr<ApiClient> client, std::shared_ptr<const AppInfo> appInfo)
    : SessionTrackingService(std::move(client), std::move(appInfo), Timings {})
{ }

SessionTrackingService::SessionTrackingService(
    std::shared_ptr<ApiClient> client, std::shared_ptr<const AppInfo> appInfo, Timings timings)
    : _client(std::move(client))
    , _appInfo(std::move(appInfo))
    , _timings(timings)
{ }

QCoro::Task<> SessionTrackingService::startSession()
{
    if (_active)
        co_return;
    if (!_pendingStart) {
        auto done = std::make_shared<QPromise<void>>();
        done->start();
        _pendingStart = done->future();
        runForOwner(this, [self = QPointer(this), client = _client, appInfo = _appInfo, done] {
            return runStart(self, client, appInfo, done);
        });
    }
    if (!_pendingStart) // the start is already over
        co_return;
    const QFuture<void> pending = *_pendingStart;
    co_await pending;
}

QCoro::Task<> SessionTrackingService::runStart(QPointer<SessionTrackingService> self,
    std::shared_ptr<ApiClient> client, std::shared_ptr<const AppInfo> appInfo,
    std::shared_ptr<QPromise<void>> done)
{
    try {
        const http::Body body = startBody(*appInfo);
        auto posting = client->post(coreapi::sessionStart.path(), body);
        const http::Response response = co_await std::move(posting);
        const std::optional<QString> id = sessionIdOf(response.data);
        if (self && id)
            self->opened(*id);
    } catch (const http::Failure &failure) {
        if (failure.response())
            debugLog(u"Response body: "_s + QString::fromUtf8(failure.response()->body));
    } catch (...) {
        // A start that fails leaves the service inactive; the next start tries again.
        logIgnoredFailure(u"[SessionTracking] starting a session"_s, std::current_exception());
    }
    if (self)
        self->_pendingStart.reset();
    done->finish();
}

void SessionTrackingService::opened(const QString &sessionId)
{
    _sessionId = sessionId;
    _active = true;
    startHeartbeat();
    debugLog(u"📊 Session started: "_s + sessionId);
}

void SessionTrackingService::startHeartbeat()
{
    stopHeartbeat();
    _heartbeatTimer = std::make_unique<QTimer>();
    _heartbeatTimer->setInterval(_timings.heartbeatInterval);
    connect(_heartbeatTimer.get(), &QTimer::timeout, this, [this] {
        if (!_sessionId)
            return;
        const QString sessionId = *_sessionId;
        runForOwner(
            this, [client = _client, sessionId] { return sendHeartbeat(client, sessionId); },
            [this, sessionId](std::exception_ptr failure) {
                // A heartbeat of a session that has since ended or been replaced says nothing
                // about the current one.
                if (_sessionId == sessionId && isSessionGoneFailure(failure))
                    forgetSession();
            });
    });
    _heartbeatTimer->start();
}

void SessionTrackingService::stopHeartbeat()
{
    _heartbeatTimer.reset();
}

void SessionTrackingService::forgetSession()
{
    stopHeartbeat();
    _sessionId.reset();
    _active = false;
}

QCoro::Task<> SessionTrackingService::sendHeartbeat(
    std::shared_ptr<ApiClient> client, QString sessionId)
{
    const QString path = coreapi::sessionHeartbeat.path(sessionId);
    co_await client->post(path);
}

QCoro::Task<> SessionTrackingService::endSession()
{
    if (_pendingStart) {
        QPointer self(this);
        const QFuture<void> pending = *_pendingStart;
        co_await pending;
        if (!self)
            co_return;
    }
    if (!_active || !_sessionId)
        co_return;
    const QString sessionId = *_sessionId;
    forgetSession();
    std::shared_ptr<ApiClient> client = _client;
    http::CancelToken limit;
    QTimer::singleShot(_timings.endLimit, [limit]() mutable { limit.cancel(); });
    try {
        const QString path = coreapi::sessionEnd.path(sessionId);
        auto posting = client->post(path, {}, {}, std::nullopt, limit);
        co_await std::move(posting);
        debugLog(u"📊 Session ended: "_s + sessionId);
    } catch (...) {
        // The session counts as ended here whatever the backend made of it.
        logIgnoredFailure(u"[SessionTracking] ending the session"_s, std::current_exception());
    }
}

bool isSessionGoneFailure(const std::exception_ptr &failure)
{
    // Only the backend can say that a session is gone: a transport failure ("Host ... not
    // found" while offline) says nothing about it.
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &httpFailure) {
        const std::optional<http::Response> &response = httpFailure.response();
        return response
            && (response->statusCode == 404 || saysNotFound(serverMessageOf(*response)));
    } catch (const AppException &appException) {
        return appException.statusCode()
            && (*appException.statusCode() == 404 || saysNotFound(appException.message()));
    } catch (...) {
        return false;
    }
}

std::shared_ptr<SessionTrackingService> buildSessionTrackingService(state::Ref &ref)
{
    return std::make_shared<SessionTrackingService>(
        ref.watch(apiClientProvider), ref.watch(appInfoProvider));
}
