#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

class ApiClient;
struct AppInfo;

/// Whether a failed heartbeat says that the backend no longer knows the session: an answer of
/// 404, or a server message that says "not found". A failure without an answer never does.
[[nodiscard]] bool isSessionGoneFailure(const std::exception_ptr &failure);

/// Keeps a tracked session open on the backend while the user is signed in and the application
/// is in the foreground, with a heartbeat while it lasts. Nothing it does ever fails its caller.
class SessionTrackingService final : public QObject {
    Q_OBJECT

public:
    struct Timings {
        std::chrono::milliseconds heartbeatInterval { std::chrono::seconds(60) };
        std::chrono::milliseconds endLimit { std::chrono::seconds(4) };
    };

    /// `appInfo` is read at each start, for the version it names.
    SessionTrackingService(
        std::shared_ptr<ApiClient> client, std::shared_ptr<const AppInfo> appInfo);
    SessionTrackingService(
        std::shared_ptr<ApiClient> client, std::shared_ptr<const AppInfo> appInfo, Timings timings);

    /// Opens a session unless one is open; joins a start already on its way.
    QCoro::Task<> startSession();
    /// Ends the open session (after a start on its way), waiting for the backend at most
    /// `endLimit`.
    QCoro::Task<> endSession();

    [[nodiscard]] bool isActive() const { return _active; }
    [[nodiscard]] const std::optional<QString> &sessionId() const { return _sessionId; }
    [[nodiscard]] bool isHeartbeatRunning() const { return _heartbeatTimer != nullptr; }

private:
    static QCoro::Task<> runStart(QPointer<SessionTrackingService> self,
        std::shared_ptr<ApiClient> client, std::shared_ptr<const AppInfo> appInfo,
        std::shared_ptr<QPromise<void>> done);
    static QCoro::Task<> sendHeartbeat(std::shared_ptr<ApiClient> client, QString sessionId);

    void opened(const QString &sessionId);
    void startHeartbeat();
    void stopHeartbeat();
    void forgetSession();

    std::shared_ptr<ApiClient> _client;
    std::shared_ptr<const AppInfo> _appInfo;
    Timings _timings;
    std::optional<QString> _sessionId;
    std::unique_ptr<QTimer> _heartbeatTimer;
    bool _active = false;
    std::optional<QFuture<void>> _pendingStart;
};
